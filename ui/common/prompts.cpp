#include "ui/common/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

std::optional<QString> accepted(const QString &name)
{
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

} // namespace

void QtPrompts::showError(const QString &text)
{
    showBox(QMessageBox::Critical, text);
}

void QtPrompts::showPlainMessage(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

std::optional<QString> QtPrompts::chooseTestFile(const QString &current)
{
    return accepted(QFileDialog::getSaveFileName(QApplication::activeWindow(), {}, current,
                                                 QStringLiteral("Файлы тестов (*.tsf)"), nullptr,
                                                 QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> QtPrompts::choosePicture()
{
    // The dialog lets the author type any name; a missing file is reported when it is read.
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Импорт рисунка (только bmp)"),
                       {}, QStringLiteral("Bitmaps (*.bmp)"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return accepted(dialog.selectedFiles().first());
}

QString applicationTitle()
{
    return titleFromProgramFile(QCoreApplication::applicationFilePath());
}

QString titleFromProgramFile(const QString &programFile)
{
    const QString name = QFileInfo(programFile).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}
