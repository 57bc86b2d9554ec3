/*
 * Builds Qt file dialogs, returns the path picked in them, and adjusts their detail view when they
 * are shown. The adjusting is separate from the building: an event filter on the application waits
 * for a dialog's Show event, puts a proxy over its file model and sizes its columns. The dialog's
 * title links makeQtFileDialog with chosenPath, since both hand it to the last-folder functions.
 */
#include "ui/common/qtfiledialogs.h"

#include "ui/common/lastfolders.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include <algorithm>

namespace {

// The columns of QFileSystemModel.
enum Column { Name, Size, Type, Modified };

class LocalisedColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Other roles, other columns and a source that is not a QFileSystemModel keep the model's
        // own answer.
        if (role != Qt::DisplayRole || !files ||
            (index.column() != Size && index.column() != Modified))
            return QIdentityProxyModel::data(index, role);
        // The file model accepts only its own indexes, so the proxy's index is mapped first.
        const QModelIndex source = mapToSource(index);
        if (index.column() == Modified)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    }
};

// The widest text each column holds commonly, measured in the dialog's font.
void fitColumns(QFileDialog &dialog, QTreeView &view)
{
    const QFontMetrics metrics = view.fontMetrics();
    const int padding = 3 * metrics.averageCharWidth();
    const auto width = [&](const QString &text) {
        return metrics.horizontalAdvance(text) + padding;
    };
    QHeaderView *header = view.header();
    // Just over 1023 MiB: four digits before the decimal point, and still short of the step to
    // GiB.
    header->resizeSection(Size, width(QLocale().formattedDataSize(1023 * 1024 * 1024 + 999)));
    header->resizeSection(Type, width(QStringLiteral("Текстовый документ")));
    header->resizeSection(Modified,
                          width(QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59)),
                                                   QLocale::ShortFormat)));
    const int nameWidth = 24 * metrics.averageCharWidth();
    // If the columns want 600 pixels, the dialog becomes at least 900 wide, and a third of that
    // leaves the 600.
    const int wanted = nameWidth + header->sectionSize(Size) + header->sectionSize(Type) +
                       header->sectionSize(Modified);
    // The side panel and the frame take about a third of the dialog.
    dialog.resize(std::max(dialog.width(), wanted * 3 / 2), std::max(dialog.height(), 420));
}

class FileDialogFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        auto *view = dialog ? dialog->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        // A proxy already in place means the dialog was fitted at an earlier Show, or has a proxy
        // of its own, which is kept.
        if (!view || dialog->proxyModel())
            return false;
        dialog->setProxyModel(new LocalisedColumns(dialog));
        // Comes after the proxy is set, because a new model makes the header set up its sections
        // again.
        fitColumns(*dialog, *view);
        return false;
    }
};

} // namespace

std::unique_ptr<QFileDialog> makeQtFileDialog(QWidget *parent, const QString &title,
                                              QFileDialog::AcceptMode mode,
                                              const QStringList &filters, const QString &start)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, dialogStart(title, start),
                                                filters.join(QStringLiteral(";;")));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    return dialog;
}

std::optional<QString> chosenPath(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() ||
        dialog.selectedFiles().first().isEmpty())
        return std::nullopt;
    // Must be the title that makeQtFileDialog gave to dialogStart, so don't retitle the dialog in
    // between.
    rememberDialogFolder(dialog.windowTitle(), dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

void fitQtFileDialogs(QCoreApplication &app)
{
    app.installEventFilter(new FileDialogFit(&app));
}
