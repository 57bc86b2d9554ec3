#pragma once

#include "model/test.h"
#include "paper/paperoptions.h"

#include <QSizeF>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;

// The whole paper test cut into pages: every variant, each followed by its answer sheet when
// asked for, and then the teacher's key when asked for. Each variant's pages, its sheet
// included, carry its number and their own count; so do the key's.
struct Booklet
{
    QSizeF paperMillimetres;
    // Each draws one whole page, in layout dots from the paper's top left corner.
    std::vector<std::function<void(QPainter &)>> pages;
    // A sentence for each question whose picture could not be printed.
    QStringList problems;
};

// Lays the test out once, at the layout's resolution. Throws AppError when the test file that
// the sheets' codes name cannot be read.
Booklet buildBooklet(const TTest &test, const PaperOptions &options);
