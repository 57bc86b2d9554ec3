#pragma once

#include <QString>
#include <QStringList>

// The command-line rules quorvex and quorvex-take share.

// What one argument is: a file name (anything after "--", "-" and what does not start with
// "-"), the end of options, --help, --version, or another option for the program to read.
enum class ArgumentKind { File, EndOfOptions, Help, Version, Option };
ArgumentKind argumentKind(const QString &argument, bool optionsEnded);

QString versionText(const QString &program);
// A wrong command line: the program's name, the fault, where help is.
QString wrongUsage(const QString &program, const QString &fault);
QString unknownOption(const QString &argument);

// The arguments as the system passed them, before Qt takes its own options out.
QStringList systemArguments(int argc, char *argv[]);
// Prints text to standard output when exitCode is 0, otherwise to standard error; answers
// exitCode.
int printAndExit(const QString &text, int exitCode);
