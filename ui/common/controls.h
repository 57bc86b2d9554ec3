#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// Small builders for controls placed at fixed positions, each carrying its design name.
namespace Controls {

template <typename Widget>
Widget *named(Widget *widget, const QString &name, const QString &accessibleName = {})
{
    widget->setObjectName(name);
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    return widget;
}

template <typename Widget>
Widget *placed(Widget *widget, const char *name, const QRect &bounds,
               const QString &accessibleName = {})
{
    widget->setGeometry(bounds);
    return named(widget, QLatin1String(name), accessibleName);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, QPoint at, const QFont &font);

// A push button that never takes the focus, so a spin box being edited keeps its text as typed.
QPushButton *actionButton(QWidget *parent, const char *name, const QString &text,
                          const QRect &bounds);

QCheckBox *leftTextCheckBox(QWidget *parent, const char *name, const QString &text,
                            const QRect &bounds, const QFont &font);

} // namespace Controls
