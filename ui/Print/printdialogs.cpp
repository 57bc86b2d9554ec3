/*
 * Opens the print dialogs and carries their answers between the settings, the booklet and the
 * printer.
 */
#include "ui/Print/printdialogs.h"

#include "paper/paperpdf.h"
#include "ui/Print/bookletpreview.h"
#include "ui/Print/printchoices.h"
#include "ui/Print/printoptionsdialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

std::optional<PaperOptions> askPrintOptions(const QString &title, quint64 shuffleNumber,
                                            QWidget *parent)
{
    QSettings settings;
    PrintOptionsDialog dialog(title, shuffleNumber, loadPrintChoices(settings), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Stored after acceptance, so a cancelled dialog leaves the last choices as they were.
    storePrintChoices(settings, dialog.options());
    return dialog.options();
}

void previewBooklet(const Booklet &booklet, QWidget *parent)
{
    BookletPreview preview(booklet, parent);
    // Capturing both by reference works because exec below blocks until the preview closes.
    QObject::connect(&preview, &BookletPreview::printRequested, &preview, [&booklet, &preview] {
        QPrinter printer(QPrinter::HighResolution);
        // The pages carry their own margins.
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(booklet.paperMillimetres, QPageSize::Millimeter));
        QPrintDialog dialog(&printer, &preview);
        // Cancelling here returns to the preview, which stays open; going through with the print
        // closes it.
        if (dialog.exec() != QDialog::Accepted)
            return;
        printBooklet(booklet, printer);
        preview.accept();
    });
    preview.exec();
}
