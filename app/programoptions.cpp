/*
 * Sorts single arguments into kinds and builds the messages both programs print, so that their
 * command lines behave alike.
 */
#include "app/programoptions.h"

#include <cstdio>

ArgumentKind argumentKind(const QString &argument, bool optionsEnded)
{
    // Tested first, so after "--" even "--help" is a file name.
    if (optionsEnded || !argument.startsWith(u'-') || argument == u"-")
        return ArgumentKind::File;
    if (argument == u"--")
        return ArgumentKind::EndOfOptions;
    if (argument == u"-h" || argument == u"--help")
        return ArgumentKind::Help;
    if (argument == u"-v" || argument == u"--version")
        return ArgumentKind::Version;
    return ArgumentKind::Option;
}

QString versionText(const QString &program)
{
    return QStringLiteral("%1 %2\n").arg(program, QStringLiteral(QUORVEX_VERSION));
}

QString wrongUsage(const QString &program, const QString &fault)
{
    // Both values go into one arg() call, so a "%1" inside fault, which may quote what the user
    // typed, is not replaced in turn.
    return QStringLiteral("%1: %2; справка: %1 --help\n").arg(program, fault);
}

QString unknownOption(const QString &argument)
{
    return QStringLiteral("неизвестный параметр «%1»").arg(argument);
}

QStringList systemArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int printAndExit(const QString &text, int exitCode)
{
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for fputs.
    std::fputs(text.toLocal8Bit().constData(), exitCode == 0 ? stdout : stderr);
    return exitCode;
}
