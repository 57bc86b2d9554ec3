/*
 * Turns an argument list into one CommandLine value and itself prints nothing. readCommandLine
 * walks the list once, sorting each argument with argumentKind, and returns at the first request
 * for help, request for the version or faulty argument. Only a walk that reaches the end checks
 * how the files and the question number fit together. Exit code 0 marks text the user asked for
 * and 2 a wrong command line; main relies on that difference.
 */
#include "app/commandline.h"

#include "app/programoptions.h"
#include "model/test.h"

#include <optional>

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
               "Использование: %1 [--question N] [ФАЙЛ.tsf]\n"
               "Составление тестов с выбором ответа. ФАЙЛ открывается сразу, как\n"
               "файл, выбранный кнопкой «…» поля «Сохранять в».\n"
               "\n"
               "  --question N   открыть редактор вопросов на вопросе N теста ФАЙЛ\n"
               "  -h, --help     показать эту справку и выйти\n"
               "  -v, --version  показать версию и выйти\n"
               "  --             дальше только имя файла, даже если оно начинается с «-»\n"
               "\n"
               "Подробнее: man %1\n")
        .arg(Program);
}

// The number after --question: a question a test can have, or nothing.
std::optional<qint32> questionNumber(const QString &text)
{
    bool ok = false;
    // toInt clears ok for empty text, for "abc" and for a number too large for int. "0" parses but
    // fails the lower bound, which keeps 0 free to mean that no question was asked for.
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > MaxQuestionCount)
        return std::nullopt;
    return n;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    QStringList files;
    qint32 question = 0;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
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
        case ArgumentKind::Option: {
            if (argument != u"--question")
                return wrong(unknownOption(argument));
            // The increment consumes the number, so it is not taken for a file on the next pass.
            // When --question comes last, value() answers an empty string instead of reading past
            // the end, and questionNumber rejects it.
            const std::optional<qint32> n = questionNumber(arguments.value(++i));
            if (!n)
                return wrong(QStringLiteral("после --question нужен номер вопроса от 1 до %1")
                                 .arg(MaxQuestionCount));
            question = *n;
            break;
        }
        }
    }
    if (files.size() > 1)
        return wrong(
            QStringLiteral("можно открыть только один файл, а названо %1").arg(files.size()));
    if (question != 0 && files.isEmpty())
        return wrong(QStringLiteral("для --question нужен файл теста"));
    return {CommandLine::Action::OpenWindows, files.value(0), {}, 0, question};
}
