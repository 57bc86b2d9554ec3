/*
 * Runs the real windows behind PrintDialogs, each one modal, so a call returns only once the
 * author has finished with its window.
 */
#include "ui/Print/printdialogs.h"

#include "paper/paperpdf.h"
#include "ui/Print/bookletpreview.h"
#include "ui/Print/printchoices.h"
#include "ui/Print/printoptionsdialog.h"
#include "ui/common/qtfiledialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

std::optional<PaperOptions> QtPrintDialogs::askOptions(const QString &title, quint64 shuffleNumber)
{
    QSettings settings;
    PrintOptionsDialog dialog(title, shuffleNumber, loadPrintChoices(settings), m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Stored only after acceptance, so a cancelled dialog leaves the last choices alone.
    storePrintChoices(settings, dialog.options());
    return dialog.options();
}

void QtPrintDialogs::preview(const Booklet &booklet)
{
    BookletPreview preview(booklet, m_parent);
    // Capturing both by reference holds because the lambda runs only within the exec below, while
    // booklet and preview are still alive.
    QObject::connect(&preview, &BookletPreview::printRequested, &preview, [&booklet, &preview] {
        QPrinter printer(QPrinter::HighResolution);
        // The pages carry their own margins.
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(booklet.paperMillimetres, QPageSize::Millimeter));
        QPrintDialog dialog(&printer, &preview);
        // Cancelling here returns to the preview, which stays open; after printing it closes.
        if (dialog.exec() != QDialog::Accepted)
            return;
        printBooklet(booklet, printer);
        preview.accept();
    });
    preview.exec();
}

std::optional<QString> QtPrintDialogs::choosePdfFile(const QString &suggested)
{
    return chosenPath(*makeQtFileDialog(m_parent, QStringLiteral("Сохранить в PDF"),
                                        QFileDialog::AcceptSave, {QStringLiteral("PDF (*.pdf)")},
                                        suggested));
}
