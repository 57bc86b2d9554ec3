#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

// The buttons take no focus and have no access keys, so a keyboard reaches them through window
// shortcuts instead. The answered action carries the keys and presses its button; it is enabled
// only while the button is shown and enabled, exactly when a click could press it, so a menu
// may show it beside its key. The button's tooltip names the keys too.
QAction *addButtonShortcuts(QWidget &window, QAbstractButton *button,
                            const QList<QKeySequence> &keys);

// "Caption (Ctrl+S)": how a shortcut is named in a tooltip.
QString withShortcutText(const QString &caption, const QList<QKeySequence> &keys);

// An entry of menu, before the entry before, that presses button and shows its first key at the
// right, so no key is named only in a tooltip. It is enabled whenever the button could be clicked.
void addButtonMenuEntry(QMenu &menu, QAction *before, QAbstractButton *button,
                        const QList<QKeySequence> &keys);
