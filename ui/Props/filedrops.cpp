/*
 * Catches file drags over a window before the widget under the pointer sees them, through one
 * event filter on the window and on each child widget it has at construction; a drag whose first
 * address is no local file goes on to that widget untouched.
 */
#include "ui/Props/filedrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace {

std::optional<QString> droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile())
        return std::nullopt;
    return data->urls().first().toLocalFile();
}

} // namespace

TestFileDrops::TestFileDrops(QWidget &window, std::function<bool()> mayOpen,
                             std::function<void(const QString &path)> open)
    : QObject(&window), m_mayOpen(std::move(mayOpen)), m_open(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // Children created after this loop get no filter, so construct this once the controls exist.
    for (QWidget *child : window.findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool TestFileDrops::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
    auto *drop = static_cast<QDropEvent *>(event);
    const std::optional<QString> file = droppedFile(drop->mimeData());
    if (!file)
        return false;
    if (!m_mayOpen()) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        m_open(*file);
    return true;
}
