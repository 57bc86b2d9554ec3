#include "ui/common/edgestyle.h"

#include "ui/common/pngpicture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <qdrawutil.h>

#include <cmath>

namespace {

bool hasEdge(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_Frame:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_PanelButtonCommand:
        return true;
    default:
        return false;
    }
}

QPalette::ColorGroup groupOf(const QStyleOption &option)
{
    return option.state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
}

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

// Stroking a rounded edge costs a hundred times more than copying it, and a window has dozens:
// the corners come from a small picture of the edge, drawn once per colour, radius and pixel
// ratio, and the straight sides are filled. False when rect is too small for the pieces.
bool drawnFromPieces(QPainter &painter, const QRect &rect, const QColor &colour, qreal radius)
{
    const int corner = int(std::ceil(radius)) + 1;
    const int side = 2 * corner + 1;
    if (radius <= 0 || rect.width() < side || rect.height() < side)
        return false;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("quorvex-edge-%1-%2-%3")
                            .arg(colour.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(radius)
                            .arg(ratio);
    QPixmap pieces;
    if (!QPixmapCache::find(key, &pieces)) {
        pieces = QPixmap(QSize(side, side) * ratio);
        pieces.setDevicePixelRatio(ratio);
        pieces.fill(Qt::transparent);
        QPainter drawing(&pieces);
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.setPen(colour);
        drawing.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), radius, radius);
        drawing.end();
        QPixmapCache::insert(key, pieces);
    }
    const int right = rect.right() - corner + 1;
    const int bottom = rect.bottom() - corner + 1;
    const int far = side - corner;
    const auto piece = [&](int x, int y) {
        return QRectF(x * ratio, y * ratio, corner * ratio, corner * ratio);
    };
    painter.drawPixmap(QPointF(rect.left(), rect.top()), pieces, piece(0, 0));
    painter.drawPixmap(QPointF(right, rect.top()), pieces, piece(far, 0));
    painter.drawPixmap(QPointF(rect.left(), bottom), pieces, piece(0, far));
    painter.drawPixmap(QPointF(right, bottom), pieces, piece(far, far));
    const int across = rect.width() - 2 * corner;
    const int down = rect.height() - 2 * corner;
    painter.fillRect(QRect(rect.left() + corner, rect.top(), across, 1), colour);
    painter.fillRect(QRect(rect.left() + corner, rect.bottom(), across, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + corner, 1, down), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + corner, 1, down), colour);
    return true;
}

// Fusion's shade along the inside of an edit's top, black at 18 of 255.
void drawEditShadow(const QStyleOption &option, QPainter &painter)
{
    const QRect r = option.rect;
    painter.fillRect(QRect(r.left() + 2, r.top() + 1, r.width() - 4, 1), QColor(0, 0, 0, 18));
}

// A radius of -1 draws a circle, as radio buttons are.
void drawEdge(const QStyleOption &option, QPainter &painter, qreal radius)
{
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    const QColor highlight = option.palette.color(groupOf(option), QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, radius != 0);
    painter.setBrush(Qt::NoBrush);
    // The selection colour is dark enough for white text on it: on a dark window too dark for
    // an edge alone, on a light one just right.
    painter.setPen(!focused                 ? option.palette.color(groupOf(option), QPalette::Mid)
                   : isDark(option.palette) ? highlight.lighter(160)
                                            : highlight);
    const QRectF edge = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius < 0)
        painter.drawEllipse(edge);
    else if (!drawnFromPieces(painter, option.rect, painter.pen().color(), radius))
        painter.drawRoundedRect(edge, radius, radius);
    painter.restore();
}

// Fusion draws the arrows half transparent, which a light button all but swallows.
void drawSpinArrow(const QStyleOptionSpinBox &spin, QRect area, bool up, QPainter &painter)
{
    const bool enabled = spin.state.testFlag(QStyle::State_Enabled) &&
                         spin.stepEnabled.testFlag(up ? QAbstractSpinBox::StepUpEnabled
                                                      : QAbstractSpinBox::StepDownEnabled);
    const QPointF centre = QRectF(area).center();
    const qreal half = 3.5;
    const qreal rise = up ? -2 : 2;
    const QPointF points[] = {{centre.x() - half, centre.y() - rise},
                              {centre.x() + half, centre.y() - rise},
                              {centre.x(), centre.y() + rise}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        spin.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawPolygon(points, 3);
    painter.restore();
}

// Qt's raster painter hands a stretched picture covering many lines to helper threads; starting
// them costs more than painting the few window-sized frames there are. Bands this short stay on
// the interface thread, and clipping leaves every pixel exactly as one stretched draw gives it.
constexpr int BandHeight = 64;

// Two arrow heads pointing along the bar, in the text colour.
QIcon chevronIcon(const QPalette &palette, bool horizontal)
{
    constexpr int Size = 16;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::ButtonText), 1.5));
    if (!horizontal) {
        painter.translate(Size, 0);
        painter.rotate(90);
    }
    for (const qreal left : {3.0, 8.0})
        painter.drawPolyline(QPolygonF({{left, 4}, {left + 4, 8}, {left, 12}}));
    return QIcon(pixmap);
}

} // namespace

EdgeStyle::EdgeStyle(QStyle *base) : QProxyStyle(base)
{
}

void EdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox) {
        drawInBands(*option, *painter, widget);
        return;
    }
    // Fusion's outline of an edit lies exactly under the edge drawn below, and stroking it was a
    // thirtieth of start-up; only the faint shadow inside its top is kept.
    if (element == PE_FrameLineEdit)
        drawEditShadow(*option, *painter);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (hasEdge(element) && option->rect.isValid())
        drawEdge(*option, *painter,
                 element == PE_IndicatorRadioButton                       ? -1
                 : element == PE_IndicatorCheckBox || element == PE_Frame ? 0
                                                                          : 2);
}

void EdgeStyle::drawInBands(const QStyleOption &option, QPainter &painter,
                            const QWidget *widget) const
{
    const QRect whole = option.rect;
    for (int top = whole.top(); top <= whole.bottom(); top += BandHeight) {
        painter.save();
        painter.setClipRect(QRect(whole.left(), top, whole.width(), BandHeight), Qt::IntersectClip);
        drawGroupFrame(option, painter, widget);
        painter.restore();
    }
}

// Fusion's own frame, from Fusion's own picture, which Fusion would read through every image
// plugin there is; read once, it stays in the pixmap cache.
void EdgeStyle::drawGroupFrame(const QStyleOption &option, QPainter &painter,
                               const QWidget *widget) const
{
    static const QString CacheKey = QStringLiteral("quorvex-group-frame");
    QPixmap frame;
    if (!QPixmapCache::find(CacheKey, &frame)) {
        frame = readPng(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        QPixmapCache::insert(CacheKey, frame);
    }
    // Fusion's gap between the caption and the frame, and its caption height.
    constexpr int CaptionGap = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? CaptionGap
                        : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                   option.fontMetrics.height()) +
                              CaptionGap;
    qDrawBorderPixmap(&painter, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame);
}

int EdgeStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    // Etched disabled text is a second copy in the light colour, which a dark palette shows as a
    // doubled, embossed caption; the dimmed colour alone says "disabled".
    if (hint == SH_EtchDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// Fusion reads its overflow arrows from picture files, and the first picture read at all loads
// every image plugin Qt has: an eighth of start-up, for a button the menu bar makes but rarely
// shows.
QIcon EdgeStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return chevronIcon(option ? option->palette : QApplication::palette(widget),
                           icon == SP_ToolBarHorizontalExtensionButton);
    return QProxyStyle::standardIcon(icon, option, widget);
}

void EdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option);
    if (control != CC_SpinBox || !spin)
        return;
    if (spin->frame)
        drawEdge(*option, *painter, 2);
    if (spin->buttonSymbols == QAbstractSpinBox::UpDownArrows) {
        drawSpinArrow(*spin, subControlRect(control, option, SC_SpinBoxUp, widget), true, *painter);
        drawSpinArrow(*spin, subControlRect(control, option, SC_SpinBoxDown, widget), false,
                      *painter);
    }
}
