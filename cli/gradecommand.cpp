// grade TEST SCAN… --results DIR [--class-list CSV]: scanned answer sheets become attempts.
#include "authoring/wholetest.h"
#include "cli/commandoutput.h"
#include "model/apperror.h"
#include "scan/sheetattempt.h"
#include "testfile/wholefile.h"

#include <QDir>

namespace {

// An empty string means "not given". After readRequest succeeds only classList may still be empty.
struct GradeRequest
{
    QString test;
    QStringList scans;
    QString results;
    QString classList;
};

// Returns the complaint, or an empty string when the request is complete; after a complaint the
// request may be half filled. The first bare word is the test and the later ones are scans,
// wherever the options stand: "t.tsf a.png --results out b.png" gives test t.tsf, scans a.png and
// b.png, and results out.
QString readRequest(const QStringList &args, GradeRequest &request)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--results") || arg == QLatin1String("--class-list")) {
            if (i + 1 >= args.size())
                return QStringLiteral("после %1 нужно значение").arg(arg);
            (arg == QLatin1String("--results") ? request.results : request.classList) =
                args.at(++i);
        } else if (arg.startsWith(u'-')) {
            return QStringLiteral("лишний аргумент «%1»").arg(arg);
        } else if (request.test.isEmpty()) {
            request.test = arg;
        } else {
            request.scans << arg;
        }
    }
    if (request.test.isEmpty() || request.scans.isEmpty() || request.results.isEmpty())
        return QStringLiteral("нужны файл теста, хотя бы один скан и --results ПАПКА");
    return {};
}

// Needs a sheet with at least one page, since the first page's file names it. Journal number 7 and
// variant 2 from a.png give "бланк №7, вариант 2 (a.png)". The file name goes in last, so a
// percent sign in it is not taken for a placeholder.
QString sheetName(const StudentSheet &sheet)
{
    const QString number =
        sheet.journal ? QStringLiteral("№%1").arg(*sheet.journal) : QStringLiteral("без номера");
    return QStringLiteral("бланк %1, вариант %2 (%3)")
        .arg(number)
        .arg(sheet.variant)
        .arg(sheet.pages.front().sourceName);
}

// Writes the sheets that need nobody's eye and reports the rest; true when all were written.
bool gradeBatch(const GradeRequest &request, CommandOutput &out)
{
    const TTest test = readWholeTest(request.test);
    // The file's raw bytes are kept beside the parsed test because both reading the sheets and
    // building an attempt take the two together.
    const QByteArray bytes = readWholeFile(request.test);
    const ClassList classList =
        request.classList.isEmpty() ? ClassList() : readClassList(request.classList);
    // mkpath also makes missing parent folders and succeeds when the folder is already there. It
    // runs before the scans are read, so a folder that cannot be made stops the work early.
    if (!QDir().mkpath(request.results))
        throw AppError(AppError::Kind::CannotWrite,
                       Messages::cannotCreateFile(request.results, QString()));
    const SheetBatch batch = readSheets(test, bytes, request.scans, classList);
    // Taken once, so all attempts of one run carry the same time however long the loop takes.
    const QDateTime graded = QDateTime::currentDateTime();
    int written = 0;
    for (const StudentSheet &sheet : batch.sheets) {
        const QStringList reasons = sheet.reviewReasons();
        // One reason is enough to hold a sheet back. It is listed among the results with its
        // reasons joined, gets no attempt file and is not counted as written, which makes the
        // function return false.
        if (!reasons.isEmpty()) {
            out.printLine(QStringLiteral("Нужна проверка: %1: %2")
                              .arg(sheetName(sheet), reasons.join(QStringLiteral("; "))));
            continue;
        }
        const Attempt attempt = sheetAttempt(sheet, test, request.test, bytes, graded);
        // Attempts go to disk one by one, and nothing here takes back the earlier ones when a
        // later sheet throws.
        const QString path = writeSheetAttempt(attempt, test.TestPass, request.results);
        out.printLine(QStringLiteral("%1 %2: верно %3 из %4, оценка %5 — %6")
                          .arg(attempt.student.surname, attempt.student.name)
                          .arg(attempt.correctCount)
                          .arg(attempt.questions.size())
                          .arg(attempt.grade)
                          .arg(QDir(request.results).relativeFilePath(path)));
        ++written;
    }
    for (const SheetProblem &problem : batch.problems)
        out.printLine(QStringLiteral("Не прочитано: %1: %2").arg(problem.where, problem.reason));
    out.printLine(QStringLiteral("Бланков: %1, записано попыток: %2, не прочитано страниц: %3")
                      .arg(batch.sheets.size())
                      .arg(written)
                      .arg(batch.problems.size()));
    // With 30 sheets, 28 of them written, this is false; so it is with all 30 written and one page
    // unread.
    return written == int(batch.sheets.size()) && batch.problems.empty();
}

} // namespace

int runGrade(const QStringList &args, CommandOutput &out)
{
    GradeRequest request;
    if (const QString complaint = readRequest(args, request); !complaint.isEmpty())
        return out.usageError(complaint + QStringLiteral("; справка: quorvex-tsf grade --help"));
    bool allWritten = false;
    const int code = runOnFile(out, request.test, [&] { allWritten = gradeBatch(request, out); });
    // A failure's own code wins. Only a run that ended normally with something held back or unread
    // is turned into ExitFileError.
    return code == ExitDone && !allWritten ? ExitFileError : code;
}
