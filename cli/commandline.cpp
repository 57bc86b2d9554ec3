/*
 * Turns the words after the program's name into one command's run and its exit code. The checks go
 * in order: an empty line, help or version for the whole tool, the lookup in the command table,
 * help for the command found, and last its run function, which gets the words after its own name.
 * Help and usage texts are built from the rows the lookup searches, so a new row shows up in both.
 */
#include "cli/commandline.h"

#include "cli/commandoutput.h"
#include "cli/commandtable.h"

#include <new>

namespace {

const QString programName = QStringLiteral("quorvex-tsf");

bool asksForHelp(const QString &arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

// The three values go in with one arg call, so a "%1" inside a usage text would stay as it is. For
// dump this gives "quorvex-tsf dump ФАЙЛ".
QString usageLine(const Command &command)
{
    return QStringLiteral("%1 %2 %3")
        .arg(programName, QLatin1String(command.name), QString::fromUtf8(command.usage));
}

void printHelp(CommandOutput &out)
{
    out.printLine(QStringLiteral("Использование: %1 КОМАНДА АРГУМЕНТЫ…").arg(programName));
    out.printLine(QStringLiteral("Работа с файлами тестов Quorvex (.tsf) из командной строки."));
    out.printLine({});
    out.printLine(QStringLiteral("Команды:"));
    for (const Command &command : commandTable()) {
        out.printLine(QStringLiteral("  %1").arg(usageLine(command)));
        out.printLine(QStringLiteral("      %1").arg(QString::fromUtf8(command.summary)));
    }
    out.printLine({});
    out.printLine(QStringLiteral("  %1 --help       показать эту справку").arg(programName));
    out.printLine(QStringLiteral("  %1 --version    показать версию").arg(programName));
    out.printLine({});
    out.printLine(QStringLiteral("Коды выхода: 0 — готово, 1 — ошибка в файле теста, "
                                 "2 — неверная командная строка или файл нельзя прочитать "
                                 "или записать."));
    out.printLine(QStringLiteral("Подробнее: man %1").arg(programName));
}

QString moreHelp()
{
    return QStringLiteral("; справка: %1 --help").arg(programName);
}

} // namespace

int runCommandLine(const QStringList &args, CommandOutput &out)
{
    if (args.isEmpty())
        return out.usageError(QStringLiteral("не указана команда") + moreHelp());
    const QString &first = args.front();
    if (asksForHelp(first)) {
        printHelp(out);
        return ExitDone;
    }
    if (first == QLatin1String("--version")) {
        out.printLine(programName + u' ' + QStringLiteral(QUORVEX_VERSION));
        return ExitDone;
    }
    const Command *command = findCommand(first);
    if (!command)
        return out.usageError(QStringLiteral("неизвестная команда «%1»").arg(first) + moreHelp());
    const QStringList rest = args.mid(1);
    // Only a lone --help or -h is answered here; "dump a.tsf --help" reaches the command as two
    // arguments.
    if (rest.size() == 1 && asksForHelp(rest.front())) {
        out.printLine(QStringLiteral("Использование: %1").arg(usageLine(*command)));
        out.printLine(QString::fromUtf8(command->summary));
        return ExitDone;
    }
    // Commands turn AppError into a complaint through runOnFile, but std::bad_alloc is not one and
    // passes through it. Caught here, it still ends in a line on standard error and ExitBadUsage.
    try {
        return command->run(rest, out);
    } catch (const std::bad_alloc &) {
        return out.usageError(QStringLiteral("Out of memory."));
    }
}
