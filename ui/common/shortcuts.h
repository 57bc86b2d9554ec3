#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

// The buttons take no focus and have no access keys, so a keyboard reaches them through window
// shortcuts instead. A shortcut presses its button only while the button is visible and enabled,
// exactly as a click could, and the button's tooltip names it.
void addButtonShortcuts(QWidget &window, QAbstractButton *button, const QList<QKeySequence> &keys);

// "Caption (Ctrl+S)": how a shortcut is named in a tooltip.
QString withShortcutText(const QString &caption, const QList<QKeySequence> &keys);

// An entry of menu, before the entry before, that presses button and shows its first key at the
// right, so no key is named only in a tooltip. It is enabled whenever the button could be clicked.
void addButtonMenuEntry(QMenu &menu, QAction *before, QAbstractButton *button,
                        const QList<QKeySequence> &keys);
