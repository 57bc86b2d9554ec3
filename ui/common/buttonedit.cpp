/*
 * Keeps a tool button inside a line edit, placing it anew on each resize, and sends both its click
 * and Alt+Down out as buttonClicked.
 */
#include "ui/common/buttonedit.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

ButtonEdit::ButtonEdit(QWidget *parent) : QLineEdit(parent), m_button(new QToolButton(this))
{
    m_button->setText(QStringLiteral("…"));
    // Three dots of a normal weight are too faint to find against the button.
    QFont bold = m_button->font();
    bold.setBold(true);
    m_button->setFont(bold);
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setAccessibleName(QStringLiteral("Обзор"));
    connect(m_button, &QToolButton::clicked, this, &ButtonEdit::buttonClicked);
}

void ButtonEdit::keyPressEvent(QKeyEvent *event)
{
    // Alt must be the only modifier; other combinations go on to the line edit.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) {
        event->accept();
        emit buttonClicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ButtonEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // Leaves one pixel around the button: at 200 by 24 with a narrow hint it is 22 square and
    // starts at 177. The text margin then keeps text from running under it.
    const int buttonHeight = height() - 2;
    const int buttonWidth = std::max(buttonHeight, m_button->sizeHint().width());
    m_button->setGeometry(width() - buttonWidth - 1, 1, buttonWidth, buttonHeight);
    setTextMargins(0, 0, buttonWidth, 0);
}
