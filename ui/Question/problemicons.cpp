#include "ui/Question/problemicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Drawn at 32 px; the list scales it to its entry height.
constexpr int Size = 32;

// The outline of the mark, filled, with an exclamation mark over it.
QIcon markIcon(const QPainterPath &outline, const QColor &fill, const QColor &sign)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(outline);
    painter.setBrush(sign);
    painter.drawRoundedRect(QRectF(14, 8, 4, 12), 2, 2);
    painter.drawEllipse(QRectF(14, 22, 4, 4));
    return QIcon(pixmap);
}

} // namespace

QIcon errorMarkIcon()
{
    QPainterPath disc;
    disc.addEllipse(QRectF(1, 1, Size - 2, Size - 2));
    return markIcon(disc, QColor(0xd0, 0x31, 0x2d), Qt::white);
}

QIcon warningMarkIcon()
{
    QPainterPath triangle;
    triangle.moveTo(Size / 2.0, 1);
    triangle.lineTo(Size - 1, Size - 2);
    triangle.lineTo(1, Size - 2);
    triangle.closeSubpath();
    return markIcon(triangle, QColor(0xf0, 0xb4, 0x29), QColor(0x1d, 0x1f, 0x23));
}
