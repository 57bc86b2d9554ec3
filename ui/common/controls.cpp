/*
 * Creates labels, buttons and check boxes with their font and behaviour set, then passes them to
 * placed() for position and name.
 */
#include "ui/common/controls.h"

#include "ui/common/look.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace Controls {

QLabel *label(QWidget *parent, const char *name, const QString &text, QPoint at, const QFont &font)
{
    auto *result = new QLabel(text, parent);
    result->setFont(font);
    // Must follow setFont(), as the size read below has to fit the text in that font.
    result->adjustSize();
    return placed(result, name, QRect(at, result->size()));
}

QPushButton *actionButton(QWidget *parent, const char *name, const QString &text,
                          const QRect &bounds)
{
    auto *button = new QPushButton(text, parent);
    button->setFont(Look::buttonFont());
    button->setFocusPolicy(Qt::NoFocus);
    // Keeps Enter in a dialog from pressing this button.
    button->setAutoDefault(false);
    return placed(button, name, bounds);
}

QCheckBox *leftTextCheckBox(QWidget *parent, const char *name, const QString &text,
                            const QRect &bounds, const QFont &font)
{
    auto *box = new QCheckBox(text, parent);
    // Right-to-left layout puts the box to the right of its text.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setFont(font);
    return placed(box, name, bounds, text);
}

} // namespace Controls
