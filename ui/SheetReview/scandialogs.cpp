#include "ui/SheetReview/scandialogs.h"

#include <QApplication>
#include <QFileDialog>

QStringList QtScanDialogs::chooseScans()
{
    return QFileDialog::getOpenFileNames(
        QApplication::activeWindow(), QStringLiteral("Сканы бланков"), {},
        QStringLiteral("Сканы бланков (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Все файлы (*)"),
        nullptr, QFileDialog::DontUseNativeDialog);
}

std::optional<QString> QtScanDialogs::chooseClassList()
{
    const QString path = QFileDialog::getOpenFileName(
        QApplication::activeWindow(),
        QStringLiteral("Список класса (номер;фамилия;имя;класс) — или «Отмена», чтобы без него"),
        {}, QStringLiteral("Список класса (*.csv *.txt);;Все файлы (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}
