// To add a command: write cli/<name>command.cpp defining its run function, list that file in
// cli/CMakeLists.txt (and the room it calls), declare the function below and add its row to the
// table. A command reads its arguments, calls one function of the rooms above, reports failures
// through CommandOutput (cli/commandoutput.h) and returns an ExitCode (cli/exitcodes.h). Then
// give it a section in cli/quorvex-tsf.1 and a line in tests/cli/CMakeLists.txt.
#include "cli/commandtable.h"

int runCheck(const QStringList &args, CommandOutput &out);
int runConvert(const QStringList &args, CommandOutput &out);
int runDump(const QStringList &args, CommandOutput &out);
int runGrade(const QStringList &args, CommandOutput &out);
int runPrint(const QStringList &args, CommandOutput &out);
int runRestore(const QStringList &args, CommandOutput &out);
int runResults(const QStringList &args, CommandOutput &out);
int runScramble(const QStringList &args, CommandOutput &out);
int runUnscramble(const QStringList &args, CommandOutput &out);

namespace {

using App = Command::Application;

const Command commands[] = {
    {"check", "[--strict] ФАЙЛ…", "найти ошибки и недочёты в тестах", App::Core, runCheck},
    {"convert", "ВХОД ВЫХОД [--seconds N] [--replace-pictures] [--encoding ИМЯ]",
     "перенести вопросы между форматами: .tsf, GIFT, Moodle XML, Aiken", App::Gui, runConvert},
    {"dump", "ФАЙЛ", "вывести тест в виде JSON", App::Core, runDump},
    {"grade", "ТЕСТ СКАН… --results ПАПКА [--class-list СПИСОК.csv]",
     "проверить сканы бланков ответов и записать попытки учеников", App::Gui, runGrade},
    {"print",
     "ФАЙЛ -o PDF [--variants N] [--shuffle K] [--as-written] [--no-key] [--no-sheet] "
     "[--hand-sheet] [--paper A4|Letter] [--large]",
     "напечатать тест в PDF: варианты, бланки ответов и ключ", App::Gui, runPrint},
    {"restore", "ФАЙЛ", "вернуть прежнюю версию теста, чьё сохранение было прервано", App::Core,
     runRestore},
    {"results", "ПАПКА… [-o ФАЙЛ.xlsx|ФАЙЛ.csv|ФАЙЛ.pdf] [--attempt first|last|best]",
     "оценки класса и разбор вопросов по файлам попыток", App::Gui, runResults},
    {"scramble", "ВХОД ВЫХОД", "записать файл теста зашифрованным", App::Core, runScramble},
    {"unscramble", "ВХОД ВЫХОД", "записать файл теста расшифрованным", App::Core, runUnscramble},
};

} // namespace

std::span<const Command> commandTable()
{
    return commands;
}

const Command *findCommand(const QString &name)
{
    for (const Command &command : commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}
