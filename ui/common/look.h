#pragma once

#include <QFont>

class QApplication;
class QWidget;

// The whole program's look in one place: Fusion with a light or a dark palette, and fonts the
// set-up installs, chosen so every caption fits its control.
namespace Look {

enum class Scheme { Light, Dark };
// What the author asked for in Вид → Оформление; Desktop follows the desktop's own look.
enum class Preference { Desktop, Light, Dark };

// Style, fonts and the palette the stored preference gives.
void applyToApplication(QApplication &app);
// Applies the palette of scheme at once, to every window and to Qt's own dialogs.
void applyScheme(QApplication &app, Scheme scheme);
// Stores the author's choice for later runs and applies it now.
void choose(QApplication &app, Preference preference);
Preference storedPreference();
// The scheme a preference gives on this desktop.
Scheme schemeFor(const QApplication &app, Preference preference);
// The scheme the desktop's palette is drawn in, as it was before the program set its own.
Scheme desktopScheme(const QApplication &app);

QFont labelFont();      // field labels: monospaced 13 px
QFont controlFont();    // edits, other labels, group captions: 11 px
QFont gradeLabelFont(); // the grading rows' labels: 13 px
QFont buttonFont();     // narrow, so the longest caption fits its fixed button

// Centres window on the desktop the first time, never left of or above its corner.
void centreOnDesktop(QWidget &window);

} // namespace Look
