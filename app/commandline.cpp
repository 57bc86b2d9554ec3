#include "app/commandline.h"

namespace {

const QString Program = QStringLiteral("quorvex");

CommandLine printed(QString text, int exitCode)
{
    return {CommandLine::Action::PrintAndExit, {}, std::move(text), exitCode};
}

// As quorvex-tsf reports a wrong command line: the program's name, the fault, where help is.
CommandLine wrong(const QString &fault)
{
    return printed(QStringLiteral("%1: %2; справка: %1 --help\n").arg(Program, fault), 2);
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
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            files.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"-h" || argument == u"--help") {
            return printed(usage(), 0);
        } else if (argument == u"-v" || argument == u"--version") {
            return printed(QStringLiteral("%1 %2\n").arg(Program, QStringLiteral(QUORVEX_VERSION)),
                           0);
        } else {
            return wrong(QStringLiteral("неизвестный параметр «%1»").arg(argument));
        }
    }
    if (files.size() > 1)
        return wrong(
            QStringLiteral("можно открыть только один файл, а названо %1").arg(files.size()));
    return {CommandLine::Action::OpenWindows, files.value(0), {}, 0};
}
