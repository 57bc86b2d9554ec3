/*
 * Gives menu entries without an underlined letter one of their own, and lets F10 reach the menu
 * bar. The work is done each time a menu is about to show, so entries added since the last opening
 * are covered. The same handler also hooks the submenus, and each level is thus lettered when it
 * opens in its turn.
 */
#include "ui/common/menuletters.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

#include <set>

namespace {

// The place of the letter to underline in caption; -1 when every letter is taken.
qsizetype freeLetter(const QString &caption, const std::set<QChar> &taken)
{
    const auto isFree = [&](qsizetype i) {
        return caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower());
    };
    // Beginnings of words come first: in "Save as" with s taken this finds the a at 5. With a
    // taken as well, the second loop finds the v at 2.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if ((i == 0 || caption[i - 1].isSpace()) && isFree(i))
            return i;
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (isFree(i))
            return i;
    }
    return -1;
}

void giveLetters(QMenu &menu)
{
    std::set<QChar> taken;
    QList<QAction *> without;
    // Letters already given are all gathered before any is handed out, or an early entry could
    // take the letter marked in a later one.
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        const qsizetype marked = text.indexOf(u'&');
        if (marked >= 0 && marked + 1 < text.size())
            taken.insert(text[marked + 1].toLower());
        else
            without.append(action);
    }
    for (QAction *action : without) {
        QString text = action->text();
        // A tab starts the key shown at the right; the letter comes from the caption before it.
        const qsizetype at = freeLetter(text.section(u'\t', 0, 0), taken);
        if (at < 0)
            continue;
        // Must come before the ampersand is inserted, which pushes the letter on to at + 1. The
        // caption is the beginning of the text, so a place in one is the same place in the other.
        taken.insert(text[at].toLower());
        action->setText(text.insert(at, u'&'));
    }
}

} // namespace

void underlineMenuLetters(QMenu &menu)
{
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        giveLetters(menu);
        for (QAction *action : menu.actions()) {
            // The property marks a submenu as hooked. Without it each opening of the parent would
            // connect one more handler to the same submenu.
            if (QMenu *submenu = action->menu();
                submenu && !submenu->property("lettered").toBool()) {
                submenu->setProperty("lettered", true);
                underlineMenuLetters(*submenu);
            }
        }
    });
}

void focusMenuBarOnF10(QWidget &window, QMenuBar &menuBar)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(shortcut, &QShortcut::activated, &menuBar, [&menuBar] {
        // first() must not be called on an empty list, so F10 does nothing while the bar has no
        // menus.
        if (!menuBar.actions().isEmpty()) {
            menuBar.setFocus(Qt::ShortcutFocusReason);
            menuBar.setActiveAction(menuBar.actions().first());
        }
    });
}
