#pragma once

class QCoreApplication;

// Qt's own file dialog, wherever it is opened: sizes and dates in the program's language rather
// than the system's (the dialog asks the system locale, which follows LANG), and a first size
// at which no column is cut.
void fitQtFileDialogs(QCoreApplication &app);
