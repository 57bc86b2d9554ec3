#pragma once

#include <QAbstractSpinBox>

#include <optional>

// An integer box that may hold any text, empty or not a number: its text is brought into range
// only when the value is stepped or the box loses the focus, and is read as the author left it.
class IntSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT

public:
    enum class KeyRule {
        DigitsAndLeadingSign, // a sign only as the first character
        DigitsOnly,
    };

    explicit IntSpinEdit(KeyRule rule, QWidget *parent = nullptr);

    void setRange(qint32 minimum, qint32 maximum);
    void setStep(qint32 step) { m_step = step; }

    void setText(const QString &text);
    // Shows value brought into the range.
    void setValue(qint32 value);
    // The text read within the range: a number outside it counts as the nearest bound, a text
    // that is no number as the lower bound (0 without a range).
    qint32 value() const;
    // What the box does on losing the focus: a number outside the range becomes the nearest
    // bound; any other text stays as it is.
    void bringIntoRange();

    void stepBy(int steps) override;

signals:
    void textChanged(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    bool acceptsTyped(QChar c) const;
    qint64 clamped(qint64 value) const;

    KeyRule m_rule;
    qint32 m_step = 1;
    std::optional<std::pair<qint32, qint32>> m_range;
};
