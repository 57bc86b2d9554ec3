#include "ui/common/shortcuts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

namespace {

// Edits claim some control keys for themselves (Ctrl+E moves to the end of the line on X11), and
// a claimed key never reaches a window shortcut. For the window's button keys the claim is
// refused, so the button is reached whichever control has the focus.
class ButtonKeyClaims : public QObject
{
public:
    static constexpr char Name[] = "buttonKeyClaims";

    explicit ButtonKeyClaims(QWidget &window) : QObject(&window), m_window(window)
    {
        setObjectName(QLatin1String(Name));
        qApp->installEventFilter(this);
    }

    void add(const QKeySequence &key) { m_keys.append(key); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != &m_window)
            return false;
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(keyEvent->keyCombination());
        return m_keys.contains(pressed);
    }

private:
    QWidget &m_window;
    QList<QKeySequence> m_keys;
};

ButtonKeyClaims &claimsOf(QWidget &window)
{
    QObject *found = window.findChild<QObject *>(QLatin1String(ButtonKeyClaims::Name),
                                                 Qt::FindDirectChildrenOnly);
    if (auto *claims = dynamic_cast<ButtonKeyClaims *>(found))
        return *claims;
    return *new ButtonKeyClaims(window);
}

} // namespace

void addButtonShortcuts(QWidget &window, QAbstractButton *button, const QList<QKeySequence> &keys)
{
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
        claimsOf(window).add(key);
    }
    button->setToolTip(withShortcutText(button->text(), keys));
}

QString withShortcutText(const QString &caption, const QList<QKeySequence> &keys)
{
    QStringList names;
    for (const QKeySequence &key : keys)
        names.append(key.toString(QKeySequence::NativeText));
    return QStringLiteral("%1 (%2)").arg(caption, names.join(QStringLiteral(", ")));
}

void addButtonMenuEntry(QMenu &menu, QAction *before, QAbstractButton *button,
                        const QList<QKeySequence> &keys)
{
    // The key only shows here: the window's shortcut already presses the button.
    auto *entry = new QAction(
        button->text() + u'\t' + keys.first().toString(QKeySequence::NativeText), &menu);
    QObject::connect(entry, &QAction::triggered, button, &QAbstractButton::click);
    QObject::connect(&menu, &QMenu::aboutToShow, entry, [entry, button] {
        entry->setEnabled(!button->isHidden() && button->isEnabled());
    });
    menu.insertAction(before, entry);
}
