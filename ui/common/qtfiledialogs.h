#pragma once

#include <QFileDialog>

#include <memory>
#include <optional>

class QCoreApplication;

// Every file dialog of the windows is made here, as Qt's own: the desktop's dialog (a GTK
// platform theme gives one) speaks the desktop's language and ignores the program's Russian.
std::unique_ptr<QFileDialog> makeQtFileDialog(QWidget *parent, const QString &title,
                                              QFileDialog::AcceptMode mode,
                                              const QStringList &filters = {},
                                              const QString &start = {});

// Shows the dialog until the author answers: the first path chosen, nothing when cancelled.
std::optional<QString> chosenPath(QFileDialog &dialog);

// Qt's own file dialog, wherever it is opened: sizes and dates in the program's language rather
// than the system's (the dialog asks the system locale, which follows LANG), and a first size
// at which no column is cut.
void fitQtFileDialogs(QCoreApplication &app);
