/*
 * Measures a rendered sheet page against its layout by looking for dark points. Layout positions
 * are first moved by the sheet's origin on the paper, then turned into image dots. Corner marks
 * are judged by the centre and area of their dark points, boxes by walking from the middle to the
 * outline, and an unused box by its shade of grey. Deviations are reported as test expectations,
 * so one run can show several.
 */
#include "tests/paper/sheetmeasure.h"

#include <gtest/gtest.h>

namespace {

constexpr qreal DotsPerMm = MeasuredDpi / 25.4;
constexpr qreal Tolerance = 0.5; // mm

// Points outside the image count as light, so searches may run over its edge.
bool isDark(const QImage &image, int x, int y)
{
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
}

// The centre of the dark points within a square of side mm about centre, in mm of the page.
QPointF darkCentre(const QImage &image, const QPointF &centre, qreal side, qint64 &count)
{
    const QRect window(((centre - QPointF(side, side) / 2) * DotsPerMm).toPoint(),
                       ((centre + QPointF(side, side) / 2) * DotsPerMm).toPoint());
    qreal sumX = 0;
    qreal sumY = 0;
    // A window with no dark points leaves this at 0 and gives the point (0, 0).
    count = 0;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            if (isDark(image, x, y)) {
                // Half a dot is added because a dot's centre lies there; without it the result
                // would lean up and left.
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
        }
    }
    return count == 0 ? QPointF() : QPointF(sumX, sumY) / qreal(count) / DotsPerMm;
}

// From the middle of a drawn box outward along one axis to the first dark point on each side:
// the inside of its outline, in mm of the page.
std::pair<qreal, qreal> insideEdges(const QImage &image, const QPointF &middle, bool across)
{
    const QPoint start = (middle * DotsPerMm).toPoint();
    // 4 mm is 31 whole dots; an outline farther from the middle is not found.
    const int reach = int(4 * DotsPerMm);
    auto walk = [&](int step) {
        for (int d = 0; d < reach; ++d) {
            const QPoint at = across ? QPoint(start.x() + step * d, start.y())
                                     : QPoint(start.x(), start.y() + step * d);
            // Walking back meets the far side of the outline's dot first, hence the 1. Dark dots
            // at 100 and 140 give edges 101 and 140, an inside of 39 dots or 4.95 mm.
            if (isDark(image, at.x(), at.y()))
                return (across ? at.x() : at.y()) + (step < 0 ? 1 : 0);
        }
        // So far off the page that a missing outline fails the expectations.
        return -1000000;
    };
    return {walk(-1) / DotsPerMm, walk(1) / DotsPerMm};
}

void expectBoxAt(const QImage &image, const QRectF &box, const QString &what)
{
    // Centre and width are tested separately, since a shifted box keeps its width and one grown
    // evenly keeps its centre.
    for (const bool across : {true, false}) {
        const auto [from, to] = insideEdges(image, box.center(), across);
        const qreal expectedCentre = across ? box.center().x() : box.center().y();
        EXPECT_NEAR((from + to) / 2, expectedCentre, Tolerance) << what.toStdString();
        EXPECT_NEAR(to - from, sheet::BoxSide, Tolerance) << what.toStdString();
    }
}

} // namespace

void expectDrawnAsLaidOut(const QImage &image, const QSizeF &paperMillimetres,
                          const SheetPage &page)
{
    const QPointF origin = sheetOriginOnPage(paperMillimetres);
    const qreal side = sheet::CornerMarkSide;
    for (const QPointF &mark : page.cornerMarks) {
        qint64 count = 0;
        // The window leaves 2 mm around the mark, so a slightly shifted mark is still measured
        // whole.
        const QPointF found = darkCentre(image, origin + mark, side + 4, count);
        EXPECT_NEAR(found.x(), (origin + mark).x(), Tolerance);
        EXPECT_NEAR(found.y(), (origin + mark).y(), Tolerance);
        // About 62 dots make a square millimetre; the area shows a mark that is centred but hollow
        // or of the wrong size.
        EXPECT_NEAR(qreal(count) / (DotsPerMm * DotsPerMm), side * side, side * side * 0.1);
    }
    for (const SheetQuestion &q : page.questions) {
        for (int a = 0; a < q.answers; ++a)
            expectBoxAt(image, q.boxes[std::size_t(a)].translated(origin),
                        QStringLiteral("question %1, box %2").arg(q.position).arg(a + 1));
        // The last box is unused whenever a question has fewer than MaxAnswers. Its middle must be
        // grey: darker than blank paper at 255, yet lighter than the 128 below which isDark counts
        // ink.
        if (q.answers < MaxAnswers) {
            const QPointF shaded = origin + q.boxes[MaxAnswers - 1].center();
            const int grey = qGray(image.pixel((shaded * DotsPerMm).toPoint()));
            EXPECT_GT(grey, 150) << q.position;
            EXPECT_LT(grey, 240) << q.position;
        }
    }
    for (const auto &column : page.journal) {
        for (const QRectF &box : column)
            expectBoxAt(image, box.translated(origin), QStringLiteral("journal"));
    }
}
