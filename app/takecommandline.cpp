/*
 * Reads the arguments of the test-taking program into a TakeCommandLine. readTakeCommandLine fills
 * one line as it walks the list, and its options may stand before or after the file name. A
 * request for help or the version, or a fault, drops what was gathered and returns a fresh value
 * from printed instead. The count of files is checked after the walk, so a faulty option is
 * reported before a missing test.
 */
#include "app/takecommandline.h"

#include "app/programoptions.h"

namespace {

const QString Program = QStringLiteral("quorvex-take");

TakeCommandLine printed(QString text, int exitCode)
{
    // Only the fields that matter for printing are set; testFile and options keep their defaults.
    TakeCommandLine line;
    line.action = TakeCommandLine::Action::PrintAndExit;
    line.printed = std::move(text);
    line.exitCode = exitCode;
    return line;
}

TakeCommandLine wrong(const QString &fault)
{
    return printed(wrongUsage(Program, fault), 2);
}

QString usage()
{
    return QStringLiteral("Использование: %1 [ПАРАМЕТРЫ] ТЕСТ.tsf\n"
                          "Прохождение теста: вопросы по одному, результат каждой попытки\n"
                          "записывается в папку результатов после каждого ответа.\n"
                          "\n"
                          "  --results ПАПКА  куда писать результаты (по умолчанию папка\n"
                          "                   «ТЕСТ-результаты» рядом с тестом)\n"
                          "  --review         после теста показать вопросы с верными ответами\n"
                          "  --fullscreen     во весь экран; прервать тест можно только с паролем\n"
                          "  --preview        пробный запуск для автора: без пароля, с разбором,\n"
                          "                   файл попытки пишется, только если автор попросит\n"
                          "  -h, --help       показать эту справку и выйти\n"
                          "  -v, --version    показать версию и выйти\n"
                          "  --               дальше только имя файла\n"
                          "\n"
                          "Подробнее: man %1\n")
        .arg(Program);
}

} // namespace

TakeCommandLine readTakeCommandLine(const QStringList &arguments)
{
    TakeCommandLine line;
    QStringList files;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const ArgumentKind kind = argumentKind(argument, optionsEnded);
        if (kind == ArgumentKind::File) {
            files.append(argument);
        } else if (kind == ArgumentKind::EndOfOptions) {
            optionsEnded = true;
        } else if (kind == ArgumentKind::Help) {
            return printed(usage(), 0);
        } else if (kind == ArgumentKind::Version) {
            return printed(versionText(Program), 0);
        } else if (argument == u"--results") {
            // The next argument is taken as it stands, without argumentKind, so "--results -x"
            // names a folder "-x". The end check must come first, before arguments[i] is read. An
            // empty name is refused because an empty resultsFolder means that the default folder
            // is to be used.
            if (++i == arguments.size() || arguments[i].isEmpty())
                return wrong(QStringLiteral("после --results нужна папка"));
            line.options.resultsFolder = arguments[i];
        } else if (argument == u"--review") {
            line.options.review = true;
        } else if (argument == u"--fullscreen") {
            line.options.fullscreen = true;
        } else if (argument == u"--preview") {
            line.options.preview = true;
        } else {
            return wrong(unknownOption(argument));
        }
    }
    // Exactly one test is needed, unlike in quorvex, which also starts without a file.
    if (files.size() != 1)
        return wrong(
            files.isEmpty()
                ? QStringLiteral("не назван файл теста")
                : QStringLiteral("можно дать только один тест, а названо %1").arg(files.size()));
    line.testFile = files.first();
    return line;
}
