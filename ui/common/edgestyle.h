#pragma once

#include <QProxyStyle>

// Fusion takes the edges of edits, frames, buttons and check boxes from the window colour made
// darker, which on a dark palette all but vanishes. This draws those edges again in the
// palette's Mid colour (Highlight while the control has the keyboard focus). The group box frame
// keeps Fusion's look but is painted in bands, see drawPrimitive. The menu bar's overflow
// button gets a drawn chevron, see standardIcon.
class EdgeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit EdgeStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    void drawInBands(const QStyleOption &option, QPainter &painter, const QWidget *widget) const;
    void drawGroupFrame(const QStyleOption &option, QPainter &painter, const QWidget *widget) const;
};
