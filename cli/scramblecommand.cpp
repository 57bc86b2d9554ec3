// scramble IN OUT and unscramble IN OUT: the same calls as the windows' "Шифровать файл".
#include "authoring/savetest.h"
#include "cli/commandoutput.h"

#include <QStringList>

namespace {

int runConversion(const QStringList &args, CommandOutput &out, const char *command,
                  void (*convert)(const QString &, const QString &))
{
    if (!expectArguments(out, args, command, 2))
        return ExitBadUsage;
    const QString &from = args.at(0);
    const QString &to = args.at(1);
    return runOnFile(
        out, from, [&] { convert(from, to); }, to);
}

} // namespace

int runScramble(const QStringList &args, CommandOutput &out)
{
    return runConversion(args, out, "scramble", scrambleTestFile);
}

int runUnscramble(const QStringList &args, CommandOutput &out)
{
    return runConversion(args, out, "unscramble", unscrambleTestFile);
}
