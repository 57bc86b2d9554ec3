#pragma once

class QMenu;
class QMenuBar;
class QWidget;

// Every entry of menu gets an underlined letter as the menu opens, so entries added by any
// command, and filled on opening, are reached by keyboard too. A letter already given stays; the
// others take the first free letter of a word, else any free letter of the caption.
void underlineMenuLetters(QMenu &menu);

// F10 moves the focus to the menu bar's first menu, as desktop programs do.
void focusMenuBarOnF10(QWidget &window, QMenuBar &menuBar);
