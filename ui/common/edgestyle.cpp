#include "ui/common/edgestyle.h"

#include <QAbstractSpinBox>
#include <QPainter>
#include <QStyleOption>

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
    else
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

} // namespace

EdgeStyle::EdgeStyle(QStyle *base) : QProxyStyle(base)
{
}

void EdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox) {
        drawInBands(element, *option, *painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (hasEdge(element) && option->rect.isValid())
        drawEdge(*option, *painter,
                 element == PE_IndicatorRadioButton                       ? -1
                 : element == PE_IndicatorCheckBox || element == PE_Frame ? 0
                                                                          : 2);
}

void EdgeStyle::drawInBands(PrimitiveElement element, const QStyleOption &option, QPainter &painter,
                            const QWidget *widget) const
{
    const QRect whole = option.rect;
    for (int top = whole.top(); top <= whole.bottom(); top += BandHeight) {
        painter.save();
        painter.setClipRect(QRect(whole.left(), top, whole.width(), BandHeight), Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, &option, &painter, widget);
        painter.restore();
    }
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
