// results FOLDER… [-o OUT] [--attempt first|last|best]: a class's grades and the questions that
// did not work, from the attempt files of the folders.
#include "cli/commandoutput.h"
#include "model/apperror.h"
#include "results/classanalysis.h"
#include "results/export.h"
#include "results/figuretext.h"
#include "results/resultsfolders.h"

namespace {

// What the command line asks for, as readRequest fills it in. Without --attempt the choice stays
// Best; without -o the output stays empty, which runResults takes as a wish for printed summaries
// alone.
struct ResultsRequest
{
    QStringList folders;
    QString output;
    AttemptChoice choice = AttemptChoice::Best;
};

// Names are matched exactly, case included, so "Best" gives nullopt, which readRequest turns into
// its complaint about a wrong value.
std::optional<AttemptChoice> choiceNamed(const QString &name)
{
    if (name == QLatin1String("first"))
        return AttemptChoice::First;
    if (name == QLatin1String("last"))
        return AttemptChoice::Last;
    if (name == QLatin1String("best"))
        return AttemptChoice::Best;
    return std::nullopt;
}

// Reads the command line into request; returns the complaint when it is wrong.
QString readRequest(const QStringList &args, ResultsRequest &request)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("-o") || arg == QLatin1String("--attempt")) {
            // An option that is the last word has no value, and args.at(i + 1) would be out of
            // range.
            if (i + 1 >= args.size())
                return QStringLiteral("после %1 нужно значение").arg(arg);
            // Stepping i onto the value keeps the loop from reading it again as a folder.
            const QString &value = args.at(++i);
            // The output name is checked against the known formats before any folder is read, so a
            // wrong one stops the command at once. An option given twice keeps its last value.
            if (arg == QLatin1String("-o") && resultsFormatFor(value)) {
                request.output = value;
            } else if (const auto choice = choiceNamed(value);
                       arg == QLatin1String("--attempt") && choice) {
                request.choice = *choice;
            } else {
                return QStringLiteral("неверное значение %1 «%2»").arg(arg, value);
            }
        } else if (arg.startsWith(u'-')) {
            return QStringLiteral("лишний аргумент «%1»").arg(arg);
        } else {
            request.folders << arg;
        }
    }
    return request.folders.isEmpty() ? QStringLiteral("нужна хотя бы одна папка с попытками")
                                     : QString();
}

void printSummary(CommandOutput &out, const ResultsGroup &group, const ClassAnalysis &analysis)
{
    const TestFigures &f = analysis.test;
    // Both names go in with one arg call: a test name that holds "%2" stays as it is, where
    // chained calls would put the file name into it.
    out.printLine(QStringLiteral("Тест «%1» (%2)").arg(group.testName, group.testFile));
    if (const QString warning = groupWarning(group); !warning.isEmpty())
        out.printLine(QStringLiteral("  Внимание: ") + warning);
    out.printLine(QStringLiteral("  Учеников: %1, незаконченных попыток: %2")
                      .arg(f.students)
                      .arg(analysis.unfinished.size()));
    out.printLine(QStringLiteral("  Среднее число верных: %1 из %2")
                      .arg(decimalText(f.mean))
                      .arg(group.test.Questions.size()));
    QStringList grades;
    // gradeCounts starts at grade 2, so grade 5 is read from index 3 and grade 2 from index 0.
    for (qint32 grade = 5; grade >= 2; --grade)
        grades << QStringLiteral("%1 — %2").arg(grade).arg(f.gradeCounts[std::size_t(grade - 2)]);
    out.printLine(QStringLiteral("  Оценки: ") + grades.join(QStringLiteral(", ")));
    for (const QuestionFigures &q : analysis.questions) {
        // A question with two flags takes two lines, and one without flags is not mentioned.
        for (const QuestionFlag &flag : q.flags)
            out.printLine(QStringLiteral("  Вопрос %1: %2").arg(q.number).arg(flag.reason));
    }
}

} // namespace

int runResults(const QStringList &args, CommandOutput &out)
{
    ResultsRequest request;
    if (const QString complaint = readRequest(args, request); !complaint.isEmpty())
        return out.usageError(complaint + QStringLiteral("; справка: quorvex-tsf results --help"));
    const ResultsFolders results = readResultsFolders(request.folders);
    // A refused file does not stop the command: the groups read from the other files are still
    // summed up below.
    for (const RefusedFile &file : results.refused)
        out.complain(file.path, file.reason);
    for (const ResultsGroup &group : results.groups) {
        for (const ClassAttempt &attempt : group.attempts) {
            if (const QString warning = attemptWarning(attempt); !warning.isEmpty())
                out.complain(attempt.file, warning);
        }
    }
    // The export below takes groups.front(), so an empty list must not get past this point.
    if (results.groups.empty()) {
        out.complain(request.folders.join(QStringLiteral(", ")),
                     QStringLiteral("не прочитано ни одной попытки"));
        return ExitBadUsage;
    }
    for (const ResultsGroup &group : results.groups)
        printSummary(out, group, analyseClass(group.test, group.attempts, request.choice));
    if (!request.output.isEmpty()) {
        // One file holds one group: the first, the test as its file is now.
        const ResultsGroup &group = results.groups.front();
        // The group is analysed with the same choice as for its summary, so file and screen agree.
        // A failed export ends the command here, after the summaries are printed.
        try {
            exportResults(request.output, group,
                          analyseClass(group.test, group.attempts, request.choice));
        } catch (const AppError &error) {
            return out.fail(request.output, error);
        }
        if (results.groups.size() > 1)
            out.printLine(QStringLiteral("В %1 записан тест «%2» (%3)")
                              .arg(request.output, group.testName, group.testFile));
    }
    // By now everything is printed and written; the exit code still tells a calling script that a
    // file was refused or a signature did not match.
    const bool doubtful = !results.refused.empty() || results.signatureMismatches() > 0;
    return doubtful ? ExitFileError : ExitDone;
}
