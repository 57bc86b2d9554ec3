#pragma once

#include <QString>

// Each file dialog, told apart by its title, starts where the author last chose a file in it,
// across runs. What the dialog is given wins: a full path stays as it is, and a bare name (a
// suggested file name) is put into that folder.
QString dialogStart(const QString &dialogTitle, const QString &given);
// chosen: the file, or the folder of a folder dialog.
void rememberDialogFolder(const QString &dialogTitle, const QString &chosen);
