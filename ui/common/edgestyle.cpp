#include "ui/common/edgestyle.h"

#include <QPainter>
#include <QStyleOption>

namespace {

bool hasEdge(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_Frame:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_PanelButtonCommand:
        return true;
    default:
        return false;
    }
}

void drawEdge(const QStyleOption &option, QPainter &painter, qreal radius)
{
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    painter.setBrush(Qt::NoBrush);
    // The selection colour is dark enough for white text on it, too dark for an edge alone.
    painter.setPen(focused ? option.palette.color(group, QPalette::Highlight).lighter(160)
                           : option.palette.color(group, QPalette::Mid));
    painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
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
        drawEdge(*option, *painter, element == PE_IndicatorCheckBox || element == PE_Frame ? 0 : 2);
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

void EdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option);
    if (control == CC_SpinBox && spin && spin->frame)
        drawEdge(*option, *painter, 2);
}
