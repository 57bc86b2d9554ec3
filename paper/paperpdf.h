#pragma once

#include "model/test.h"
#include "paper/booklet.h"
#include "paper/paperoptions.h"

#include <QByteArray>
#include <QStringList>

class QPagedPaintDevice;

// Draws the booklet's pages on device, which must print the whole sheet of paper (no margins of
// its own: the pages keep theirs); a device of another resolution than the layout's is scaled.
void printBooklet(const Booklet &booklet, QPagedPaintDevice &device);

// The booklet as PDF bytes, its fonts embedded.
QByteArray renderPdf(const Booklet &booklet, const QString &title);

// Writes the paper test to a PDF file at path, replacing any file there only when complete.
// Returns the sentences about pictures that could not be printed. Throws AppError
// "Cannot create file…" when the file cannot be written.
QStringList savePaperPdf(const TTest &test, const PaperOptions &options, const QString &path);
