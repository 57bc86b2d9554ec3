#pragma once

#include "cli/exitcodes.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class AppError;
class QIODevice;

// Where a command's results and complaints go: results to standard output as they are,
// complaints to standard error as "FILE: message", one a line, in UTF-8.
class CommandOutput
{
public:
    CommandOutput(QIODevice &out, QIODevice &err);

    void print(QByteArrayView bytes);
    void printLine(const QString &text);
    void complain(const QString &subject, const QString &message);

    // "subject: message" with the full stop the windows add, and the cause when it is known;
    // returns the exit code of the error's kind.
    int fail(const QString &subject, const AppError &error);
    // A complaint about the command line, under the program's name; returns ExitBadUsage.
    int usageError(const QString &message);

private:
    QIODevice &m_out;
    QIODevice &m_err;
};

// Runs action, a call into the rooms that reads the test file at path and may write the one at
// written. Returns ExitDone, or reports the AppError it throws under the file it concerns (written
// when it cannot be written, path otherwise) and returns the exit code of its kind.
int runOnFile(CommandOutput &out, const QString &path, const std::function<void()> &action,
              const QString &written = {});

// True when args has exactly count arguments; otherwise reports the command's usage.
bool expectArguments(CommandOutput &out, const QStringList &args, const char *command,
                     qsizetype count);
