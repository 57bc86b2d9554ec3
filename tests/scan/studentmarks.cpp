/*
 * Imitates marks made by hand: shapes follow the box's size, pen widths follow pixelsPerMm, and
 * points are moved by random offsets. Both public functions save and restore the painter, so the
 * caller's pen and render hints stay as they were. The randomness comes from the caller's
 * generator, so an added draw changes the strokes after it.
 */
#include "studentmarks.h"

#include <QPainterPath>

namespace {

double jitter(std::mt19937 &random, double by)
{
    return std::uniform_real_distribution<double>(-by, by)(random);
}

QPointF shaken(QPointF point, std::mt19937 &random, double by)
{
    return point + QPointF(jitter(random, by), jitter(random, by));
}

// In a 5 mm box the slack is 0.6 mm, so a stroke may stop short of a corner or run past it.
void drawCross(QPainter &painter, const QRectF &box, const QPen &pen, std::mt19937 &random)
{
    painter.setPen(pen);
    const double slack = box.width() * 0.12;
    painter.drawLine(shaken(box.topLeft(), random, slack),
                     shaken(box.bottomRight(), random, slack));
    painter.drawLine(shaken(box.topRight(), random, slack),
                     shaken(box.bottomLeft(), random, slack));
}

} // namespace

void drawStudentMark(QPainter &painter, const QRectF &box, StudentMark mark, double pixelsPerMm,
                     std::mt19937 &random)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen ballpoint(QColor(20, 30, 90), 0.45 * pixelsPerMm, Qt::SolidLine, Qt::RoundCap);
    switch (mark) {
    case StudentMark::Cross:
        drawCross(painter, box, ballpoint, random);
        break;
    case StudentMark::LightPencil: {
        // From a soft pencil pressed lightly to a hard one that barely shows.
        const int grey = std::uniform_int_distribution<int>(130, 185)(random);
        drawCross(painter, box, QPen(QColor(grey, grey, grey), 0.35 * pixelsPerMm), random);
        break;
    }
    case StudentMark::Filled: {
        // Hatching back and forth that covers most of the box and leaves paper between strokes.
        QPainterPath path;
        // A 5 mm box gets a row about every 0.7 mm. Points move by at most a third of that, so
        // neighbouring rows do not swap places.
        const double step = box.height() / 7;
        path.moveTo(shaken(box.topLeft(), random, step / 3));
        for (double y = box.top() + step; y < box.bottom(); y += step) {
            const double x = (int((y - box.top()) / step) % 2) ? box.right() : box.left();
            path.lineTo(shaken(QPointF(x, y), random, step / 3));
        }
        painter.setPen(QPen(QColor(20, 30, 90), 0.5 * pixelsPerMm, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        // drawPath also fills with the painter's brush, so the gaps stay paper only while the
        // caller has set none.
        painter.drawPath(path);
        break;
    }
    case StudentMark::Cancelled: {
        const double over = 0.1 * box.width();
        painter.fillRect(box.adjusted(-over, -over, over, over), QColor(15, 20, 60));
        painter.setPen(QPen(Qt::white, 0.25 * pixelsPerMm));
        // The offset is at most a third of the width each way, so in a square box the white speck
        // stays inside the blacked-out area.
        painter.drawPoint(shaken(box.center(), random, box.width() / 3));
        break;
    }
    }
    painter.restore();
}

void drawStrayMark(QPainter &painter, QPointF near, double pixelsPerMm, std::mt19937 &random)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 30, 90), 0.4 * pixelsPerMm, Qt::SolidLine, Qt::RoundCap));
    const double reach = 6 * pixelsPerMm;
    QPainterPath path(near);
    // A cubic curve stays within the hull of its four points, so the path keeps within 6 mm of
    // near, both across and down.
    path.cubicTo(shaken(near, random, reach), shaken(near, random, reach),
                 shaken(near, random, reach));
    painter.drawPath(path);
    painter.restore();
}
