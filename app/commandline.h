#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program: open its windows (with a test, perhaps), or
// print something and end. Read before the application starts, so that --help works where
// there is no desktop to show windows on.
struct CommandLine
{
    enum class Action { OpenWindows, PrintAndExit };

    Action action = Action::OpenWindows;
    QString testFile; // with OpenWindows; empty when none was named
    QString printed;  // with PrintAndExit: the text for standard output or standard error
    int exitCode = 0; // with PrintAndExit; 0 when printed goes to standard output
    // With OpenWindows and a test: the question the editor opens on, as the results window
    // asks for a flagged one; 0 for none.
    qint32 question = 0;
};

// arguments without the program's own name.
CommandLine readCommandLine(const QStringList &arguments);
