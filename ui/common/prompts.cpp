#include "ui/common/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <array>

namespace {

void showBox(QMessageBox::Icon icon, const QString &text, const QString &cause)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setInformativeText(cause);
    box.exec();
}

std::optional<QString> accepted(const QString &name)
{
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

} // namespace

void QtPrompts::showError(const QString &text, const QString &cause)
{
    showBox(QMessageBox::Critical, text, cause);
}

void QtPrompts::showPlainMessage(const QString &text, const QString &cause)
{
    showBox(QMessageBox::NoIcon, text, cause);
}

std::optional<QString> QtPrompts::chooseTestFile(const QString &current)
{
    const auto dialog = makeTestFileDialog(QApplication::activeWindow(), current);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return accepted(dialog->selectedFiles().first());
}

std::unique_ptr<QFileDialog> makeTestFileDialog(QWidget *parent, const QString &current)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Сохранить тест как"),
                                                current, QStringLiteral("Файлы тестов (*.tsf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // The desktop's own dialog speaks the desktop's language; Qt's speaks the program's.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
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

std::optional<QString> QtPrompts::chooseTestFileToOpen(const QString &current)
{
    return accepted(QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                                 QStringLiteral("Открыть тест"), current,
                                                 QStringLiteral("Файлы тестов (*.tsf)")));
}

std::optional<QString> QtPrompts::chooseQuestionFile()
{
    return accepted(QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QStringLiteral("Импорт вопросов"), {},
        QStringLiteral("Файлы вопросов (*.gift *.txt *.xml);;Все файлы (*)"), nullptr,
        QFileDialog::DontUseNativeDialog));
}

std::optional<ExportTarget> QtPrompts::chooseExportFile()
{
    struct Choice
    {
        QString filter;
        QString suffix;
        ExportFormat format;
    };
    const std::array<Choice, 3> choices{{
        {QStringLiteral("Moodle XML (*.xml)"), QStringLiteral("xml"), ExportFormat::MoodleXml},
        {QStringLiteral("GIFT (*.gift)"), QStringLiteral("gift"), ExportFormat::Gift},
        {QStringLiteral("Aiken (*.txt)"), QStringLiteral("txt"), ExportFormat::Aiken},
    }};
    QStringList filters;
    for (const Choice &choice : choices)
        filters.append(choice.filter);
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Экспорт вопросов"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(choices.front().suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &choices, &filters](const QString &filter) {
                         dialog.setDefaultSuffix(
                             choices[std::size_t(filters.indexOf(filter))].suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    return ExportTarget{dialog.selectedFiles().first(),
                        choices[std::size_t(std::max<qsizetype>(chosen, 0))].format};
}

std::optional<QString> QtPrompts::chooseResultsFolder()
{
    return accepted(QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), QStringLiteral("Папка с результатами"), {},
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog));
}

std::optional<QString> QtPrompts::chooseResultsFile()
{
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Сохранить результаты"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList suffixes{QStringLiteral("xlsx"), QStringLiteral("csv"),
                               QStringLiteral("pdf")};
    const QStringList filters{QStringLiteral("Книга Excel (*.xlsx)"),
                              QStringLiteral("CSV для электронной таблицы (*.csv)"),
                              QStringLiteral("Отчёт PDF (*.pdf)")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffixes.front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(suffixes[filters.indexOf(filter)]);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return accepted(dialog.selectedFiles().first());
}

void QtPrompts::showAbout()
{
    QMessageBox::about(
        QApplication::activeWindow(), QStringLiteral("О программе"),
        QStringLiteral("<b>Quorvex %1</b><p>Программа для составления тестов с выбором ответа: "
                       "вопросы, ответы, время и рисунки сохраняются в файл теста для программы "
                       "тестирования.</p><p>Распространяется на условиях лицензии GNU GPL "
                       "версии 3 или более поздней.</p>")
            .arg(QCoreApplication::applicationVersion()));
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
