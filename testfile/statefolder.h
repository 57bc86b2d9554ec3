#pragma once

#include <QString>

// The folder where this user's programs keep what must outlive one run (copies of replaced
// files, unsaved work): $XDG_STATE_HOME/quorvex, or ~/.local/state/quorvex when that is unset or
// not absolute, as the XDG base directory rules say. It is not created here.
QString stateFolder();

// A subfolder of the state folder, created with its parents (private to the user) when missing.
// Empty when it cannot be made.
QString stateSubfolder(const QString &name);
