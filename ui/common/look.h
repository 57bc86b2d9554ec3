#pragma once

#include <QFont>

class QApplication;
class QWidget;

// The whole program's look in one place: Fusion with a dark palette, and fonts the set-up
// installs, chosen so every caption fits its control.
namespace Look {

void applyToApplication(QApplication &app);

QFont labelFont();      // field labels: monospaced 13 px
QFont controlFont();    // edits, other labels, group captions: 11 px
QFont gradeLabelFont(); // the grading rows' labels: 13 px
QFont buttonFont();     // narrow, so the longest caption fits its fixed button

// Centres window on the desktop the first time, never left of or above its corner.
void centreOnDesktop(QWidget &window);

} // namespace Look
