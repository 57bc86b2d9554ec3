#pragma once

#include "scan/cornermarks.h"

#include <QPolygonF>
#include <QRectF>

// How the sheet lies on a page: the perspective from the sheet's millimetres (the origin at the
// centre of its top left mark, y downwards) to the page's pixels. A perspective rather than an
// affine map, because a phone held at an angle makes the far edge of the sheet shorter.
struct PageFit
{
    cv::Matx33d sheetToPage;
    // How far the marks' corners lie from where the fit puts them, in millimetres of the sheet:
    // large when a mark was taken for something else or the paper was bent.
    double errorMm = 0;
    // The corner of the page holding the sheet's top left mark: 0 top left, then clockwise, so 2
    // is a page upside down.
    int quarterTurns = 0;
};

// The fit that puts the sheet's top left mark on marks[quarterTurns] and the rest clockwise.
PageFit fitPage(const std::array<FoundMark, 4> &marks, const MarkShape &shape, int quarterTurns);

// The quarter turn (0 or 1) that makes the marks' rectangle as tall or wide as the sheet's;
// adding 2 gives the same rectangle the other way up.
int uprightGuess(const std::array<FoundMark, 4> &marks, const MarkShape &shape);

cv::Point2d pagePoint(const PageFit &fit, cv::Point2d sheetMm);
QPointF pagePoint(const PageFit &fit, QPointF sheetMm);
// Where the rectangle sheetMm lies on the page: a quadrilateral, as the perspective bends it.
QPolygonF pageQuad(const PageFit &fit, const QRectF &sheetMm);

// The part area of the sheet (in millimetres) as an image of pixelsPerMm, straightened.
cv::Mat straightenedSheet(const cv::Mat &grey, const PageFit &fit, const QRectF &area,
                          double pixelsPerMm);
