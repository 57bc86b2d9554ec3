/*
 * Asks for the scans and the class list with Qt file dialogs, each placed over the window active
 * at that moment.
 */
#include "ui/SheetReview/scandialogs.h"

#include "ui/common/qtfiledialogs.h"

#include <QApplication>

QStringList QtScanDialogs::chooseScans()
{
    const auto dialog = makeQtFileDialog(
        QApplication::activeWindow(), QStringLiteral("Сканы бланков"), QFileDialog::AcceptOpen,
        {QStringLiteral("Сканы бланков (*.pdf *.png *.jpg *.jpeg *.tif *.tiff)"),
         QStringLiteral("Все файлы (*)")});
    // Several scans can be picked at once, but each must exist.
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles();
}

std::optional<QString> QtScanDialogs::chooseClassList()
{
    // The title itself tells the teacher that cancelling means going on without a list, so an
    // empty result is an ordinary answer here and not an error.
    const auto dialog = makeQtFileDialog(
        QApplication::activeWindow(),
        QStringLiteral("Список класса (номер;фамилия;имя;класс) — или «Отмена», чтобы без него"),
        QFileDialog::AcceptOpen,
        {QStringLiteral("Список класса (*.csv *.txt)"), QStringLiteral("Все файлы (*)")});
    dialog->setFileMode(QFileDialog::ExistingFile);
    return chosenPath(*dialog);
}
