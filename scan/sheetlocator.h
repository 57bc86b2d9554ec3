#pragma once

#include "scan/boxdarkness.h"
#include "scan/pagefit.h"

#include <QRectF>
#include <QString>

// What a sheet shows of itself before its boxes are read, in its millimetres.
struct SheetFrame
{
    MarkShape marks;
    QRectF qrCode; // where the code is printed
    QRectF paper;  // the whole sheet
};

// A page with its sheet found, straightened and named by its code.
struct LocatedSheet
{
    enum class Problem { None, NoMarks, NoCode };

    Problem problem = Problem::None;
    PageFit fit;
    QString code;
    cv::Mat straight; // the paper, upright, at pixelsPerMm
    double pixelsPerMm = 0;
    QPointF origin; // the sheet's millimetres at the straightened image's top left pixel
    double inkLevel = 0;

    cv::Rect2d pixels(const QRectF &sheetMm) const;
    // Where to measure the box printed at boxMm: a fifth of its side in from the edge, clear of
    // the border however the fit misses, and the paper a little way around it.
    BoxPlace place(const QRectF &boxMm) const;
    double darkness(const QRectF &boxMm) const;
};

// Finds the marks, fits the sheet and reads its code; a page on its side or upside down is turned
// by where its code turns out to be.
LocatedSheet locateSheet(const cv::Mat &grey, const SheetFrame &frame, double pixelsPerMm = 8);
