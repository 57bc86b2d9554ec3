/*
 * Puts questions and errors before the student or author in modal Qt boxes and hands back plain
 * answers, leaving what follows to the caller. The yes-or-no questions share askYesNo and differ
 * in wording and in the button that Enter presses. Each call blocks in a nested event loop until
 * its box closes, so timers go on firing meanwhile.
 */
#include "take/takeprompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

enum class Default { Yes, No };

bool askYesNo(QWidget *parent, const QString &text, const QString &yes, const QString &no,
              Default byDefault)
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, parent);
    QPushButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(byDefault == Default::Yes ? yesButton : noButton);
    box.exec();
    // Escape presses the one button with the reject role, so dismissing the box counts as no.
    return box.clickedButton() == yesButton;
}

} // namespace

void QtTakePrompts::showError(const QString &text, const QString &cause)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, m_parent);
    // An empty cause, as passed for a wrong password, leaves the main text alone in the box.
    box.setInformativeText(cause);
    box.exec();
}

bool QtTakePrompts::confirmLeave()
{
    return askYesNo(m_parent,
                    QStringLiteral("Прервать тест? Вопросы без ответа будут засчитаны как "
                                   "неверные."),
                    QStringLiteral("Прервать"), QStringLiteral("Продолжить тест"), Default::No);
}

std::optional<QString> QtTakePrompts::askPassword()
{
    bool ok = false;
    const QString password = QInputDialog::getText(
        m_parent, QGuiApplication::applicationDisplayName(),
        QStringLiteral("Чтобы прервать тест, введите пароль теста:"), QLineEdit::Password, {}, &ok);
    // ok separates cancelling from confirming an empty field: the first gives nullopt, the second
    // an empty string.
    return ok ? std::optional(password) : std::nullopt;
}

bool QtTakePrompts::offerResume(qint32 answered, qint32 total)
{
    return askYesNo(m_parent,
                    QStringLiteral("Найдена незаконченная попытка: отвечено %1 из %2 вопросов.")
                        .arg(answered)
                        .arg(total),
                    // Going on loses nothing; starting again is the choice to make on purpose.
                    QStringLiteral("Продолжить"), QStringLiteral("Начать заново"), Default::Yes);
}

bool QtTakePrompts::offerKeepPreview()
{
    return askYesNo(m_parent, QStringLiteral("Сохранить файл этой пробной попытки?"),
                    QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"), Default::No);
}
