#pragma once

#include "model/test.h"

#include <QImage>
#include <QSizeF>
#include <QStringList>

#include <vector>

// A question's picture as it goes on paper: no larger than its printed size needs.
struct PrintedPicture
{
    QImage image; // null when the question prints without a picture
    QSizeF millimetres;
};

// The picture of every question that announces one, read on a few threads, each reading one at a
// time and shrinking it to its printed size at once, so a test of huge pictures never holds more
// than one of them whole a thread. Indexed by
// question number - 1. Adds to problems a sentence for each picture that is missing or
// unreadable; its question prints without it.
std::vector<PrintedPicture> loadPrintedPictures(const TTest &test, QStringList &problems);

// The size a picture of these points prints at: its natural size on a 96-dpi screen, shrunk to
// fit a square of about 6 cm.
QSizeF printedMillimetres(const QSize &points);
