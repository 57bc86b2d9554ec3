#pragma once

#include <QStringList>

class CommandOutput;

// Runs the command line after the program's name: a command and its arguments, --help or
// --version. Returns the ExitCode.
int runCommandLine(const QStringList &args, CommandOutput &out);
