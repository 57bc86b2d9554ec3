#pragma once

#include <QStringList>

class CommandOutput;

// One command of quorvex-tsf, as the command table lists it.
struct Command
{
    // Commands that draw (a PDF writer, fonts) need the Gui application; the rest stay on Qt Core.
    enum class Application { Core, Gui };

    const char *name;    // the word after the program name
    const char *usage;   // the arguments after the name, in the help text's words
    const char *summary; // one line of help, Russian
    Application application;
    // Receives the arguments after the name; returns an ExitCode.
    int (*run)(const QStringList &args, CommandOutput &out);
};
