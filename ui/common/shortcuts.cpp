/*
 * Ties keyboard keys and menu entries to push buttons. Each button gets a window-owned action that
 * carries its keys and clicks it, a follower that copies the button's state to that action, and a
 * share in the window's single key filter, which stops focused controls from taking those keys
 * first. Menu entries stay outside this path: they click the button directly and refresh their
 * state when the menu opens.
 */
#include "ui/common/shortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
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
        // The filter sits on the application and so sees all windows; a dialog opened over this
        // one is a different window() and keeps its own claims.
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != &m_window)
            return false;
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(keyEvent->keyCombination());
        // True ends delivery before the control can accept the override, so the key goes on to the
        // shortcut. Only one combination is compared, so a multi-step sequence never matches.
        return m_keys.contains(pressed);
    }

private:
    QWidget &m_window;
    QList<QKeySequence> m_keys;
};

// Keeps an action enabled exactly while its button is shown and enabled.
class ButtonFollower : public QObject
{
public:
    ButtonFollower(QAbstractButton &button, QAction &action)
        : QObject(&action), m_button(button), m_action(action)
    {
        button.installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
        // These two accompany changes of the button's own hidden flag, which follow() reads;
        // hiding an ancestor does not alter it.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow() { m_action.setEnabled(!m_button.isHidden() && m_button.isEnabled()); }

    QAbstractButton &m_button;
    QAction &m_action;
};

ButtonKeyClaims &claimsOf(QWidget &window)
{
    // One filter serves the whole window, created on first use and found again by object name.
    QObject *found = window.findChild<QObject *>(QLatin1String(ButtonKeyClaims::Name),
                                                 Qt::FindDirectChildrenOnly);
    if (auto *claims = dynamic_cast<ButtonKeyClaims *>(found))
        return *claims;
    return *new ButtonKeyClaims(window);
}

} // namespace

QAction *addButtonShortcuts(QWidget &window, QAbstractButton *button,
                            const QList<QKeySequence> &keys)
{
    auto *action = new QAction(button->text(), &window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, button, [button] {
        // The action can still be enabled while an ancestor hides the button, hence isVisible
        // here.
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
    new ButtonFollower(*button, *action);
    window.addAction(action);
    for (const QKeySequence &key : keys)
        claimsOf(window).add(key);
    button->setToolTip(withShortcutText(button->text(), keys));
    return action;
}

QString withShortcutText(const QString &caption, const QList<QKeySequence> &keys)
{
    QStringList names;
    for (const QKeySequence &key : keys)
        names.append(key.toString(QKeySequence::NativeText));
    // Save with Ctrl+S and F2 gives "Save (Ctrl+S, F2)".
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
    // A null before appends the entry at the end.
    menu.insertAction(before, entry);
}
