#include "ui/Print/printdialogs.h"

#include "paper/paperpdf.h"
#include "ui/Print/printchoices.h"
#include "ui/Print/printoptionsdialog.h"

#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>

std::optional<PaperOptions> QtPrintDialogs::askOptions(const QString &title, quint64 shuffleNumber)
{
    QSettings settings;
    PrintOptionsDialog dialog(title, shuffleNumber, loadPrintChoices(settings), m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    storePrintChoices(settings, dialog.options());
    return dialog.options();
}

void QtPrintDialogs::preview(const Booklet &booklet)
{
    QPrinter printer(QPrinter::HighResolution);
    // The pages carry their own margins.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(booklet.paperMillimetres, QPageSize::Millimeter));
    QPrintPreviewDialog dialog(&printer, m_parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&booklet](QPrinter *target) { printBooklet(booklet, *target); });
    dialog.exec();
}

std::optional<QString> QtPrintDialogs::choosePdfFile(const QString &suggested)
{
    const QString path = QFileDialog::getSaveFileName(m_parent, QStringLiteral("Сохранить в PDF"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
