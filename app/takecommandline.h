#pragma once

#include "take/takewindow.h"

#include <QString>
#include <QStringList>

// What quorvex-take is asked to do: give the test in a file, or print something and end.
struct TakeCommandLine
{
    enum class Action { Take, PrintAndExit };

    Action action = Action::Take;
    QString testFile;
    TakeOptions options; // resultsFolder empty: the folder beside the test
    QString printed;     // with PrintAndExit: the text for standard output or standard error
    int exitCode = 0;
};

// arguments without the program's own name.
TakeCommandLine readTakeCommandLine(const QStringList &arguments);
