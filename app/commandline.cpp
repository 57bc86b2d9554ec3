#include "app/commandline.h"

#include "app/programoptions.h"

namespace {

const QString Program = QStringLiteral("quorvex");

CommandLine printed(QString text, int exitCode)
{
    return {CommandLine::Action::PrintAndExit, {}, std::move(text), exitCode};
}

// As quorvex-tsf reports a wrong command line: the program's name, the fault, where help is.
CommandLine wrong(const QString &fault)
{
    return printed(wrongUsage(Program, fault), 2);
}

QString usage()
{
    return QStringLiteral(
               "Использование: %1 [ФАЙЛ.tsf]\n"
               "Составление тестов с выбором ответа. ФАЙЛ открывается сразу, как\n"
               "файл, выбранный кнопкой «…» поля «Сохранять в».\n"
               "\n"
               "  -h, --help     показать эту справку и выйти\n"
               "  -v, --version  показать версию и выйти\n"
               "  --             дальше только имя файла, даже если оно начинается с «-»\n"
               "\n"
               "Подробнее: man %1\n")
        .arg(Program);
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    QStringList files;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        switch (argumentKind(argument, optionsEnded)) {
        case ArgumentKind::File:
            files.append(argument);
            break;
        case ArgumentKind::EndOfOptions:
            optionsEnded = true;
            break;
        case ArgumentKind::Help:
            return printed(usage(), 0);
        case ArgumentKind::Version:
            return printed(versionText(Program), 0);
        case ArgumentKind::Option:
            return wrong(unknownOption(argument));
        }
    }
    if (files.size() > 1)
        return wrong(
            QStringLiteral("можно открыть только один файл, а названо %1").arg(files.size()));
    return {CommandLine::Action::OpenWindows, files.value(0), {}, 0};
}
