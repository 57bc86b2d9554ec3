/*
 * An integer box whose only store of its value is the text of the line edit. Reading parses that
 * text afresh, while stepping and setting clamp a number and write it back as text. Typed keys are
 * filtered before the base class sees them, but validation accepts any text, so readers must
 * expect text that is no number.
 */
#include "ui/common/intspinedit.h"

#include "model/integertext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

IntSpinEdit::IntSpinEdit(KeyRule rule, QWidget *parent) : QAbstractSpinBox(parent), m_rule(rule)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &IntSpinEdit::textChanged);
}

// Text already shown is not clamped here. minimum must not exceed maximum, since std::clamp is
// undefined for reversed bounds.
void IntSpinEdit::setRange(qint32 minimum, qint32 maximum)
{
    m_range = std::pair(minimum, maximum);
}

void IntSpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void IntSpinEdit::setValue(qint32 value)
{
    setText(QString::number(clamped(value)));
}

qint32 IntSpinEdit::value() const
{
    const qint32 lower = m_range ? m_range->first : 0;
    return qint32(clamped(tryParseInteger(text()).value_or(lower)));
}

void IntSpinEdit::bringIntoRange()
{
    // A text that is no number stays for the author to mend, and for GatherProps to report.
    if (const auto typed = tryParseInteger(text()); typed && clamped(*typed) != *typed)
        setValue(*typed);
}

void IntSpinEdit::stepBy(int steps)
{
    // Summed in 64 bits, so a step of 1 up from 2147483647 is clamped instead of overflowing.
    setValue(qint32(clamped(qint64(value()) + qint64(steps) * m_step)));
    selectAll();
}

void IntSpinEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.front().isPrint();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Backspace, arrows and Ctrl or Alt combinations skip this check and reach the base class.
    if (printable && !command &&
        !std::all_of(typed.begin(), typed.end(), [this](QChar c) { return acceptsTyped(c); })) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void IntSpinEdit::focusOutEvent(QFocusEvent *event)
{
    // Done before the base class handles the focus loss, so listeners to its editingFinished find
    // the corrected text.
    bringIntoRange();
    QAbstractSpinBox::focusOutEvent(event);
}

QAbstractSpinBox::StepEnabled IntSpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State IntSpinEdit::validate(QString &, int &) const
{
    // Pasted text goes in unfiltered; only typed keys are checked.
    return QValidator::Acceptable;
}

void IntSpinEdit::fixup(QString &) const
{
}

bool IntSpinEdit::acceptsTyped(QChar c) const
{
    if (c >= u'0' && c <= u'9')
        return true;
    if (m_rule == KeyRule::DigitsOnly || (c != u'+' && c != u'-'))
        return false;
    const QLineEdit *edit = lineEdit();
    // A typed key replaces the selection, so it lands at the selection's start: with all of "25"
    // selected a minus is accepted, though the cursor may stand at 2.
    const int position = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return position == 0;
}

qint64 IntSpinEdit::clamped(qint64 value) const
{
    if (m_range)
        return std::clamp<qint64>(value, m_range->first, m_range->second);
    return std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                              std::numeric_limits<qint32>::max());
}
