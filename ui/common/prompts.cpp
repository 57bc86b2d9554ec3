/*
 * Puts the program's questions to the author through modal Qt dialogs and turns the outcome into
 * plain values. Message boxes are built here, while file dialogs come from makeQtFileDialog, get
 * their mode and options, and mostly go to chosenPath to be run. The check report, import preview
 * and printing windows are passed on to free functions. Calls return only once the dialog is
 * closed, and the active window serves as parent so that the dialog stays above it.
 */
#include "ui/common/prompts.h"

#include "ui/Check/checkreport.h"
#include "ui/Import/importpreview.h"
#include "ui/Print/printdialogs.h"
#include "ui/common/qtfiledialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

void showBox(QMessageBox::Icon icon, const QString &text, const QString &cause)
{
    // activeWindow is null when no window of the program has the focus; the box then opens without
    // a parent.
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setInformativeText(cause);
    box.exec();
}

QString testFilesFilter()
{
    return QStringLiteral("Файлы тестов (*.tsf)");
}

// A save dialog whose filter names the format: the typed name gets the chosen filter's suffix.
std::unique_ptr<QFileDialog> makeFormatDialog(const QString &title, const QStringList &filters,
                                              const QStringList &suffixes)
{
    // filters and suffixes run in parallel: suffix i belongs to filter i, and neither list may be
    // empty.
    auto dialog =
        makeQtFileDialog(QApplication::activeWindow(), title, QFileDialog::AcceptSave, filters);
    // The first filter is already selected when the dialog opens and sends no filterSelected, so
    // its suffix is set by hand.
    dialog->setDefaultSuffix(suffixes.front());
    // The lambda holds a plain pointer because the unique_ptr moves to the caller. With the dialog
    // as both sender and context, the connection ends together with it.
    QFileDialog *shown = dialog.get();
    QObject::connect(shown, &QFileDialog::filterSelected, shown,
                     [shown, filters, suffixes](const QString &filter) {
                         // The filter's own text is the key. If the second of three filters is
                         // picked, indexOf gives 1 and suffixes[1] is added to names typed without
                         // an extension.
                         shown->setDefaultSuffix(suffixes[filters.indexOf(filter)]);
                     });
    return dialog;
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
    // The temporary dialog lives until the end of this full expression, so it outlasts the
    // chosenPath call.
    return chosenPath(*makeTestFileDialog(QApplication::activeWindow(), current));
}

std::unique_ptr<QFileDialog> makeTestFileDialog(QWidget *parent, const QString &current)
{
    auto dialog = makeQtFileDialog(parent, QStringLiteral("Сохранить тест как"),
                                   QFileDialog::AcceptSave, {testFilesFilter()}, current);
    // The dialog accepts the name of an existing file without asking, so any question about
    // replacing it is left to the caller.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

std::optional<QString> QtPrompts::choosePicture()
{
    // The dialog lets the author type any name; a missing file is reported when it is read.
    const auto dialog = makeQtFileDialog(
        QApplication::activeWindow(), QStringLiteral("Импорт рисунка (только bmp)"),
        QFileDialog::AcceptOpen, {QStringLiteral("Bitmaps (*.bmp)")});
    return chosenPath(*dialog);
}

std::optional<QString> QtPrompts::chooseTestFileToOpen(const QString &current)
{
    const auto dialog =
        makeQtFileDialog(QApplication::activeWindow(), QStringLiteral("Открыть тест"),
                         QFileDialog::AcceptOpen, {testFilesFilter()}, current);
    // In this mode the dialog does not accept a name that does not exist, unlike choosePicture,
    // which leaves the mode alone.
    dialog->setFileMode(QFileDialog::ExistingFile);
    return chosenPath(*dialog);
}

std::optional<QString> QtPrompts::chooseQuestionFile()
{
    const auto dialog = makeQtFileDialog(
        QApplication::activeWindow(), QStringLiteral("Импорт вопросов"), QFileDialog::AcceptOpen,
        {QStringLiteral("Файлы вопросов (*.gift *.txt *.xml)"), QStringLiteral("Все файлы (*)")});
    dialog->setFileMode(QFileDialog::ExistingFile);
    return chosenPath(*dialog);
}

std::optional<ExportTarget> QtPrompts::chooseExportFile()
{
    // The order must match filters below, since the chosen filter's position is used as an index
    // into this array.
    const std::array formats{ExportFormat::MoodleXml, ExportFormat::Gift, ExportFormat::Aiken};
    const QStringList filters{QStringLiteral("Moodle XML (*.xml)"), QStringLiteral("GIFT (*.gift)"),
                              QStringLiteral("Aiken (*.txt)")};
    QStringList suffixes;
    // Suffixes are taken from the formats themselves, so the added extension cannot drift from
    // what exportSuffix says.
    for (const ExportFormat format : formats)
        suffixes.append(exportSuffix(format));
    const auto dialog = makeFormatDialog(QStringLiteral("Экспорт вопросов"), filters, suffixes);
    const std::optional<QString> path = chosenPath(*dialog);
    if (!path)
        return std::nullopt;
    // The dialog object outlives its closing, so its filter can still be asked for. The format
    // follows the filter, not the typed extension: "GIFT (*.gift)" is at index 1 and gives
    // ExportFormat::Gift. A filter not found gives -1, which max turns into 0, the first format.
    const qsizetype chosen = filters.indexOf(dialog->selectedNameFilter());
    return ExportTarget{*path, formats[std::size_t(std::max<qsizetype>(chosen, 0))]};
}

std::optional<QString> QtPrompts::chooseResultsFolder()
{
    const auto dialog =
        makeQtFileDialog(QApplication::activeWindow(), QStringLiteral("Папка с результатами"),
                         QFileDialog::AcceptOpen);
    // Directory mode makes the result a folder, and ShowDirsOnly keeps files out of the list.
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return chosenPath(*dialog);
}

std::optional<QString> QtPrompts::chooseResultsFile()
{
    // Only the path is returned, not the filter, so the suffix that makeFormatDialog adds is what
    // carries the chosen format to the caller. The two lists must stay in the same order.
    return chosenPath(
        *makeFormatDialog(QStringLiteral("Сохранить результаты"),
                          {QStringLiteral("Книга Excel (*.xlsx)"),
                           QStringLiteral("CSV для электронной таблицы (*.csv)"),
                           QStringLiteral("Отчёт PDF (*.pdf)")},
                          {QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("pdf")}));
}

void QtPrompts::showAbout()
{
    // The tags make Qt show the text as rich text. The version is the one set on the application
    // object.
    QMessageBox::about(
        QApplication::activeWindow(), QStringLiteral("О программе"),
        QStringLiteral("<b>Quorvex %1</b><p>Программа для составления тестов с выбором ответа: "
                       "вопросы, ответы, время и рисунки сохраняются в файл теста для программы "
                       "тестирования.</p><p>Распространяется на условиях лицензии GNU GPL "
                       "версии 3 или более поздней.</p>")
            .arg(QCoreApplication::applicationVersion()));
}

bool QtPrompts::confirm(const QString &question, const QString &action)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton *yes = box.addButton(action, QMessageBox::AcceptRole);
    // Cancel is the default, so pressing Enter by habit does not start the action. As the only
    // button with the reject role it also answers Escape and closing the box.
    box.setDefaultButton(box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole));
    box.exec();
    // The value exec returns is not meaningful for buttons added by hand, so the clicked button
    // itself is compared.
    return box.clickedButton() == yes;
}

EndedRunChoice QtPrompts::offerEndedRun(const QString &question)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton *restore = box.addButton(QStringLiteral("Восстановить"), QMessageBox::AcceptRole);
    QPushButton *remove = box.addButton(QStringLiteral("Удалить"), QMessageBox::DestructiveRole);
    QPushButton *later = box.addButton(QStringLiteral("Позже"), QMessageBox::RejectRole);
    // Enter restores, the choice that loses nothing.
    box.setDefaultButton(restore);
    // Escape or closing the box counts as Later, so the ended run is removed only by a click or
    // key press on its own button.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return EndedRunChoice::Restore;
    // Whatever is neither Restore nor Remove ends as Later, the answer that decides nothing.
    return box.clickedButton() == remove ? EndedRunChoice::Remove : EndedRunChoice::Later;
}

std::optional<qint32> QtPrompts::showCheckReport(const std::vector<Problem> &problems)
{
    // The leading :: picks the free function. Without it the name would find this method, which
    // takes one argument, and the call would not compile. askPrintOptions and previewBooklet below
    // need it for the same reason.
    return ::showCheckReport(problems, QApplication::activeWindow());
}

std::optional<ImportChoice> QtPrompts::previewImport(ImportResult &result,
                                                     const QStringList &replacedPictures,
                                                     const ImportReread &reread,
                                                     qint32 questionCountNow)
{
    return showImportPreview(result, replacedPictures, reread, questionCountNow,
                             QApplication::activeWindow());
}

std::optional<PaperOptions> QtPrompts::askPrintOptions(const QString &title, quint64 shuffleNumber)
{
    return ::askPrintOptions(title, shuffleNumber, QApplication::activeWindow());
}

void QtPrompts::previewBooklet(const Booklet &booklet)
{
    ::previewBooklet(booklet, QApplication::activeWindow());
}

std::optional<QString> QtPrompts::choosePdfFile(const QString &suggested)
{
    return chosenPath(*makeQtFileDialog(QApplication::activeWindow(),
                                        QStringLiteral("Сохранить в PDF"), QFileDialog::AcceptSave,
                                        {QStringLiteral("PDF (*.pdf)")}, suggested));
}

QStringList QtPrompts::chooseScans()
{
    const auto dialog = makeQtFileDialog(
        QApplication::activeWindow(), QStringLiteral("Сканы бланков"), QFileDialog::AcceptOpen,
        {QStringLiteral("Сканы бланков (*.pdf *.png *.jpg *.jpeg *.tif *.tiff)"),
         QStringLiteral("Все файлы (*)")});
    // Several files may be picked at once. chosenPath yields a single path, so this dialog is run
    // here and its whole selection returned.
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles();
}

std::optional<QString> QtPrompts::chooseClassList()
{
    // Cancelling is a normal answer here, as the title tells the teacher: the empty result means
    // going on without a list, not giving up the work.
    const auto dialog = makeQtFileDialog(
        QApplication::activeWindow(),
        QStringLiteral("Список класса (номер;фамилия;имя;класс) — или «Отмена», чтобы без него"),
        QFileDialog::AcceptOpen,
        {QStringLiteral("Список класса (*.csv *.txt)"), QStringLiteral("Все файлы (*)")});
    dialog->setFileMode(QFileDialog::ExistingFile);
    return chosenPath(*dialog);
}

QString applicationTitle()
{
    return titleFromProgramFile(QCoreApplication::applicationFilePath());
}

QString titleFromProgramFile(const QString &programFile)
{
    // completeBaseName drops the folder and only the last extension. "EDITOR.EXE" becomes
    // "Editor", and "my.Tool.exe" becomes "my.tool". The first letter is kept as it is, so
    // "editor" stays in lower case, and an empty name gives an empty title.
    const QString name = QFileInfo(programFile).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}
