/*
 * Presents the test and gathers the student's details before an attempt. Starting is possible once
 * surname and class hold more than spaces; each edit of the three student fields runs
 * fieldsChanged(), which enables or disables the button. Enter in a field clicks that same button,
 * so startRequested() has one source. The page does not check the password: its owner reads
 * password() and calls showWrongPassword() to ask again.
 */
#include "take/startpage.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *field(QFormLayout *form, const QString &objectName, const QString &label)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setAccessibleName(label);
    form->addRow(label + u':', edit);
    return edit;
}

QLabel *infoLabel(const QString &objectName, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    // Text from the test is shown as written, even where it looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(text);
    return label;
}

QString orderText(const TTest &test)
{
    return test.ByOrder ? QStringLiteral("Вопросы идут по порядку, ответы каждого вопроса "
                                         "перемешаны.")
                        : QStringLiteral("Вопросы и ответы идут в случайном порядке, своём для "
                                         "каждой попытки.");
}

} // namespace

// Limits of 60 and 30 s with a third question unlimited give "1 мин 30 с" plus the note on
// unlimited questions; 120 s gives "2 мин" without seconds.
QString totalTimeText(const TTest &test)
{
    qint64 seconds = 0;
    bool unlimited = false;
    for (const TQuestion &q : test.Questions) {
        // A negative time counts as no limit and must not reduce the sum.
        seconds += std::max(q.Time, 0);
        unlimited = unlimited || q.Time <= 0;
    }
    // The sum is zero when no question has a limit, and also when there are no questions.
    if (seconds == 0)
        return QStringLiteral("без ограничения");
    QString text = seconds % 60 == 0
                       ? QStringLiteral("%1 мин").arg(seconds / 60)
                       : QStringLiteral("%1 мин %2 с").arg(seconds / 60).arg(seconds % 60);
    if (unlimited)
        text += QStringLiteral(" (у части вопросов время не ограничено)");
    return text;
}

StartPage::StartPage(const TTest &test, bool asksPassword, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *title = infoLabel(QStringLiteral("lblTestName"), test.TestName);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);
    if (!test.TestDisc.isEmpty())
        layout->addWidget(infoLabel(QStringLiteral("lblDisc"), test.TestDisc));
    if (!test.TestDesc.isEmpty())
        layout->addWidget(infoLabel(QStringLiteral("lblDesc"), test.TestDesc));
    layout->addWidget(infoLabel(
        QStringLiteral("lblSize"),
        QStringLiteral("Вопросов: %1. Время: %2.").arg(test.QCount).arg(totalTimeText(test))));
    layout->addWidget(infoLabel(QStringLiteral("lblOrder"), orderText(test)));

    auto *form = new QFormLayout;
    m_surname = field(form, QStringLiteral("edSurname"), QStringLiteral("Фамилия"));
    m_name = field(form, QStringLiteral("edName"), QStringLiteral("Имя"));
    m_class = field(form, QStringLiteral("edClass"), QStringLiteral("Класс"));
    // The password row exists only when it is asked for and the test has a password; otherwise
    // both pointers stay null, which password() relies on.
    if (asksPassword && !test.TestPass.isEmpty()) {
        m_password = field(form, QStringLiteral("edPassword"), QStringLiteral("Пароль"));
        m_password->setEchoMode(QLineEdit::Password);
        m_passwordError =
            infoLabel(QStringLiteral("lblPasswordError"), QStringLiteral("Неверный пароль"));
        m_passwordError->setStyleSheet(QStringLiteral("color: #c00000"));
        // Stays hidden until showWrongPassword().
        m_passwordError->hide();
        form->addRow(m_passwordError);
    }
    layout->addLayout(form);

    m_start = new QPushButton(QStringLiteral("Начать"));
    m_start->setObjectName(QStringLiteral("sbStart"));
    m_start->setAccessibleName(QStringLiteral("Начать"));
    m_start->setDefault(true);
    layout->addWidget(m_start, 0, Qt::AlignRight);
    layout->addStretch();

    for (QLineEdit *edit : {m_surname, m_name, m_class}) {
        connect(edit, &QLineEdit::textChanged, this, &StartPage::fieldsChanged);
        // click() does nothing on a disabled button, so Enter cannot get past the check on surname
        // and class.
        connect(edit, &QLineEdit::returnPressed, m_start, &QPushButton::click);
    }
    if (m_password)
        connect(m_password, &QLineEdit::returnPressed, m_start, &QPushButton::click);
    connect(m_start, &QPushButton::clicked, this, &StartPage::startRequested);
    // No edit has happened yet, so this call sets the button's first state, disabled while the
    // fields are empty.
    fieldsChanged();
}

AttemptStudent StartPage::student() const
{
    // simplified() trims the ends and joins inner runs of whitespace into one space, so a field of
    // spaces becomes empty.
    return {m_surname->text().simplified(), m_name->text().simplified(),
            m_class->text().simplified()};
}

QString StartPage::password() const
{
    // Unlike the names, the password is returned exactly as typed, spaces included.
    return m_password ? m_password->text() : QString();
}

// May be called only when the page has a password row, since it uses both pointers unchecked. The
// field is emptied and focused for another try.
void StartPage::showWrongPassword()
{
    m_passwordError->show();
    m_password->clear();
    m_password->setFocus();
}

void StartPage::fieldsChanged()
{
    const AttemptStudent s = student();
    // The first name may be left empty.
    m_start->setEnabled(!s.surname.isEmpty() && !s.className.isEmpty());
}
