// convert IN OUT [--seconds N] [--replace-pictures] [--encoding NAME]: questions from one format
// to another, the formats told by the extensions, with the import's report on standard error.
#include "authoring/importplan.h"
#include "authoring/savetest.h"
#include "authoring/wholetest.h"
#include "cli/commandoutput.h"
#include "formats/common/exportfile.h"
#include "formats/common/importedquestions.h"
#include "formats/common/importfile.h"
#include "formats/common/importreport.h"
#include "model/apperror.h"
#include "model/integertext.h"
#include "picture/questionpictures.h"
#include "testfile/writetarget.h"

#include <QFileInfo>

#include <optional>

namespace {

// What either kind of input is reduced to, so that the writing side need not know whether it came
// from a test file or an import.
struct Questions
{
    TTest test;
    QuestionPictures pictures;
    bool complete = true; // false when the report named something left behind
};

// Goes by the name alone: the file need not exist, so this serves for the output path as well as
// the input.
bool isTestFile(const QString &path)
{
    // suffix() is what follows the last dot, so "class.5.TSF" counts as a test file.
    return QFileInfo(path).suffix().compare(QLatin1String("tsf"), Qt::CaseInsensitive) == 0;
}

// A test file is taken whole with the pictures beside it, and seconds and encoding play no part;
// any other file goes through the import. The import's report is printed here, before the caller
// checks for questions, so an import that yields none still says why.
Questions readQuestions(const QString &in, qint32 seconds, const QString &encoding,
                        CommandOutput &out)
{
    Questions read;
    if (isTestFile(in)) {
        read.test = readWholeTest(in);
        read.pictures = QuestionPictures::besideTest(read.test);
        return read;
    }
    const ImportResult result = importQuestionFile(in, encoding);
    for (const QString &line : importReport(result))
        out.complain(in, line);
    // Only an import can lower this; a test file returned above with the default true.
    read.complete = result.problems.empty() && result.questionsLeftOver == 0;
    read.test = importedTest(result, seconds, in);
    read.pictures = importedPictures(result);
    return read;
}

// Changes read: its test takes outPath as its own path.
void writeTestFile(Questions &read, const QString &outPath)
{
    // Must come before the save, because saveTest is given no other path. The save itself runs as
    // a callback inside storePictures.
    read.test.TestPath = outPath;
    storePictures(read.pictures, outPath, [&] { saveTest(read.test, SaveForm::Plain); });
}

struct Options
{
    QString in;
    QString out;
    qint32 seconds = DefaultSeconds;
    bool replacePictures = false;
    QString encoding; // empty: the one the bytes show
};

// An empty result means the complaint has already been printed, so the caller only returns the
// code. Options may stand before, between or after the two file names, and a repeated one takes
// its last value.
std::optional<Options> parseOptions(const QStringList &args, CommandOutput &out)
{
    Options options;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--replace-pictures")) {
            options.replacePictures = true;
        } else if (args[i] == QLatin1String("--encoding") && i + 1 < args.size()) {
            options.encoding = args[++i];
        } else if (args[i] == QLatin1String("--seconds") && i + 1 < args.size()) {
            const auto seconds = tryParseInteger(args[++i]);
            if (!seconds || *seconds < 1 || *seconds > MaxTime) {
                // args[i] is the value here, not the option: ++i has already stepped over the
                // word.
                out.usageError(QStringLiteral("--seconds: нужно целое число от 1 до %1, а не «%2»")
                                   .arg(MaxTime)
                                   .arg(args[i]));
                return std::nullopt;
            }
            options.seconds = *seconds;
        } else {
            // An unknown option lands here too, as does --seconds or --encoding with nothing after
            // it: "a.gift b.tsf --seconds" makes three files, which the count below refuses.
            files.append(args[i]);
        }
    }
    if (!expectArguments(out, files, "convert", 2))
        return std::nullopt;
    options.in = files[0];
    options.out = files[1];
    return options;
}

} // namespace

int runConvert(const QStringList &args, CommandOutput &out)
{
    const std::optional<Options> options = parseOptions(args, out);
    if (!options)
        return ExitBadUsage;
    const std::optional<ExportFormat> format = exportFormatOfFileName(options->out);
    // Past this check an empty format means a .tsf output.
    if (!format && !isTestFile(options->out)) {
        return out.usageError(QStringLiteral("%1: формат записи определяется расширением: "
                                             ".tsf, .gift, .xml или .txt")
                                  .arg(options->out));
    }
    // Lives outside the action, which returns nothing, and is set from inside it by reference.
    bool complete = true;
    const int code = runOnFile(
        out, options->in,
        [&] {
            Questions read = readQuestions(options->in, options->seconds, options->encoding, out);
            // Thrown before either way of writing begins, so an input without questions leaves the
            // output path alone.
            if (read.test.Questions.empty())
                throw AppError(
                    AppError::Kind::BadFormat,
                    QStringLiteral("В файле нет ни одного вопроса, который можно взять"));
            complete = read.complete;
            if (format) {
                for (const QString &skipped :
                     exportQuestions(read.test, read.pictures, options->out, *format)) {
                    // The sentences come without a full stop, so it is added here. Each one also
                    // turns the final code into ExitFileError, though the file is written.
                    out.complain(options->out, skipped + u'.');
                    complete = false;
                }
                // Leaves only the action; the exit code is still worked out below.
                return;
            }
            // Pictures are written only when none would be overwritten unasked, so a refused
            // conversion leaves the folder as it was.
            const QStringList existing = replacedPictures(read.pictures, options->out);
            if (!existing.isEmpty() && !options->replacePictures) {
                throw AppError(AppError::Kind::CannotWrite,
                               QStringLiteral("Файлы рисунков уже есть: %1; чтобы заменить их, "
                                              "добавьте --replace-pictures")
                                   .arg(existing.join(QLatin1String(", "))));
            }
            writeTestFile(read, options->out);
        },
        options->out);
    // Nothing written is worse than a file written without some questions.
    if (code != ExitDone)
        return ExitBadUsage;
    // Here 1 says the output exists but something was left behind. A BadFormat failure, which
    // exitCodeOf also maps to 1, has already become 2 above.
    return complete ? ExitDone : ExitFileError;
}
