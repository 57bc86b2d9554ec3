/*
 * Computes and applies the perspective that carries sheet millimetres to page pixels. fitPage
 * pairs the sheet's mark centres with the found marks, shifted by quarterTurns, and measures the
 * misfit at the marks' corners; uprightGuess offers the turn to try. pagePoint and pageQuad then
 * use the fit for single places, and straightenedSheet uses it to resample a part of the page.
 */
#include "scan/pagefit.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

std::array<cv::Point2d, 4> sheetMarkCentres(const MarkShape &shape)
{
    return {cv::Point2d(0, 0), cv::Point2d(shape.spanWidth, 0),
            cv::Point2d(shape.spanWidth, shape.spanHeight), cv::Point2d(0, shape.spanHeight)};
}

// Taking the nearest corner means the order of mark.corners does not matter.
double nearestCorner(const FoundMark &mark, cv::Point2d point)
{
    double nearest = HUGE_VAL;
    for (const cv::Point2d &corner : mark.corners)
        nearest = std::min(nearest, cv::norm(corner - point));
    return nearest;
}

} // namespace

cv::Point2d pagePoint(const PageFit &fit, cv::Point2d sheetMm)
{
    const cv::Vec3d p = fit.sheetToPage * cv::Vec3d(sheetMm.x, sheetMm.y, 1);
    // Dividing by the third homogeneous coordinate is what makes the far side shrink.
    return {p[0] / p[2], p[1] / p[2]};
}

QPointF pagePoint(const PageFit &fit, QPointF sheetMm)
{
    const cv::Point2d onPage = pagePoint(fit, cv::Point2d(sheetMm.x(), sheetMm.y()));
    return {onPage.x, onPage.y};
}

QPolygonF pageQuad(const PageFit &fit, const QRectF &sheetMm)
{
    return QPolygonF{pagePoint(fit, sheetMm.topLeft()), pagePoint(fit, sheetMm.topRight()),
                     pagePoint(fit, sheetMm.bottomRight()), pagePoint(fit, sheetMm.bottomLeft())};
}

PageFit fitPage(const std::array<FoundMark, 4> &marks, const MarkShape &shape, int quarterTurns)
{
    const std::array<cv::Point2d, 4> sheet = sheetMarkCentres(shape);
    cv::Point2f from[4];
    cv::Point2f to[4];
    for (std::size_t i = 0; i < 4; ++i) {
        from[i] = cv::Point2f(sheet[i]);
        // With quarterTurns 1, the sheet's corners 0, 1, 2, 3 go to marks 1, 2, 3, 0.
        to[i] = cv::Point2f(marks[(i + std::size_t(quarterTurns)) % 4].centre);
    }
    PageFit fit;
    fit.quarterTurns = quarterTurns;
    fit.sheetToPage = cv::Matx33d(cv::getPerspectiveTransform(from, to));

    // The centres fit exactly by construction; the corners of each mark show the error.
    double squares = 0;
    double pixelsPerMm = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const FoundMark &mark = marks[(i + std::size_t(quarterTurns)) % 4];
        // Averages the scale of the four marks: a side of 50 pixels for a 5 mm mark adds 10 / 4.
        pixelsPerMm += mark.side / shape.side / 4;
        for (const double dx : {-0.5, 0.5})
            for (const double dy : {-0.5, 0.5}) {
                const cv::Point2d corner = sheet[i] + cv::Point2d(dx, dy) * shape.side;
                const double miss = nearestCorner(mark, pagePoint(fit, corner));
                squares += miss * miss;
            }
    }
    // Root mean square over four corners of four marks, turned into millimetres: 5 pixels at 10
    // per mm is 0.5.
    fit.errorMm = std::sqrt(squares / 16) / pixelsPerMm;
    return fit;
}

int uprightGuess(const std::array<FoundMark, 4> &marks, const MarkShape &shape)
{
    const double across = cv::norm(marks[0].centre - marks[1].centre);
    const double down = cv::norm(marks[0].centre - marks[3].centre);
    // For a tall sheet, marks 1000 apart across and 1500 down give 0; 1500 across and 1000 down
    // give 1.
    return (down > across) == (shape.spanHeight > shape.spanWidth) ? 0 : 1;
}

cv::Mat straightenedSheet(const cv::Mat &grey, const PageFit &fit, const QRectF &area,
                          double pixelsPerMm)
{
    // From the straightened image's pixels to the sheet's millimetres, then on to the page.
    const cv::Matx33d toSheet(1 / pixelsPerMm, 0, area.x(), 0, 1 / pixelsPerMm, area.y(), 0, 0, 1);
    const cv::Size size(int(std::lround(area.width() * pixelsPerMm)),
                        int(std::lround(area.height() * pixelsPerMm)));
    cv::Mat straight;
    // The matrix already runs from output pixels to source pixels; without WARP_INVERSE_MAP OpenCV
    // would invert it first.
    cv::warpPerspective(grey, straight, cv::Mat(fit.sheetToPage * toSheet), size,
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return straight;
}
