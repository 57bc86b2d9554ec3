#pragma once

#include "model/test.h"
#include "paper/paperoptions.h"
#include "paper/paperpictures.h"
#include "paper/variants.h"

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
    // A sentence for each text printed cut short and each picture that could not be printed.
    QStringList problems;
};

// What every part of the paper test draws from, gathered once; threads laying out parts of it
// share it.
struct PaperMaterials
{
    TTest test;
    PaperOptions options;
    std::vector<PaperVariant> variants;
    std::vector<PrintedPicture> pictures;
    QString digest; // of the test file, which the machine-read sheets' codes name
    QStringList problems;
};

// Throws AppError when the test file that the sheets' codes name cannot be read, or when its texts
// hold more than the paper prints (withPrintedTexts).
PaperMaterials gatherPaperMaterials(const TTest &test, const PaperOptions &options);

// The booklet laid out once, at the layout's resolution, in the calling thread, which must also be
// the one to draw and destroy it: Qt's fonts belong to the thread that made them.
Booklet layOutBooklet(const PaperMaterials &materials);

// The whole booklet, for the calling thread. Throws AppError as gatherPaperMaterials does.
Booklet buildBooklet(const TTest &test, const PaperOptions &options);
