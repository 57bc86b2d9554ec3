// print TEST -o PDF [options]: the test on paper, as the windows' "Сохранить в PDF…" writes it.
#include "authoring/wholetest.h"
#include "cli/commandoutput.h"
#include "paper/paperpdf.h"

#include <QRandomGenerator>

#include <optional>

namespace {

// "--seed" is what users of other tools type for the number that repeats a shuffle.
bool isShuffleOption(const QString &arg)
{
    return arg == QLatin1String("--shuffle") || arg == QLatin1String("--seed");
}

// A flag of its own records that a shuffle number was typed, because 0 is a number the user may
// give and cannot stand for "none". Options not named on the line keep the defaults of
// PaperOptions.
struct PrintRequest
{
    QString test;
    QString pdf;
    PaperOptions options;
    bool shuffleNumberGiven = false;
};

// The value after a flag, or nothing when the flag ends the line.
std::optional<QString> valueAfter(const QStringList &args, qsizetype &i)
{
    // The index is the caller's own: it is moved onto the value, and the loop's step then passes
    // over it. At the end of the line it stays put.
    if (i + 1 >= args.size())
        return std::nullopt;
    return args.at(++i);
}

// Reads the command line into request; returns the complaint when it is wrong.
QString readRequest(const QStringList &args, PrintRequest &request)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--no-key")) {
            request.options.key = false;
        } else if (arg == QLatin1String("--no-sheet")) {
            request.options.answerSheet = false;
        } else if (arg == QLatin1String("--large")) {
            request.options.largeFont = true;
        } else if (arg == QLatin1String("--as-written")) {
            request.options.asWritten = true;
        } else if (arg == QLatin1String("--hand-sheet")) {
            request.options.sheetKind = SheetKind::Hand;
        } else if (arg == QLatin1String("-o") || arg == QLatin1String("--variants") ||
                   isShuffleOption(arg) || arg == QLatin1String("--paper")) {
            const std::optional<QString> value = valueAfter(args, i);
            if (!value)
                return QStringLiteral("после %1 нужно значение").arg(arg);
            // Shared by the options below that take a value: each clears it for a value it cannot
            // use, and one complaint after the chain names the option and the value.
            bool ok = true;
            if (arg == QLatin1String("-o")) {
                request.pdf = *value;
            } else if (arg == QLatin1String("--variants")) {
                request.options.variants = value->toInt(&ok);
                // The leading ok keeps a failed conversion failed: toInt gives 0 for "abc", and
                // the range check alone would be judging that 0.
                ok = ok && request.options.variants >= MinVariants &&
                     request.options.variants <= MaxVariants;
            } else if (isShuffleOption(arg)) {
                // Read as an unsigned 64-bit number, the same range the random number in runPrint
                // is drawn from, so whatever was printed there can be typed back here.
                request.options.shuffleNumber = value->toULongLong(&ok);
                request.shuffleNumberGiven = true;
            } else if (value->compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0) {
                request.options.paper = PaperSize::A4;
            } else if (value->compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0) {
                request.options.paper = PaperSize::Letter;
            } else {
                // Only --paper gets this far, with a size that is neither A4 nor Letter in any
                // letter case.
                ok = false;
            }
            if (!ok)
                return QStringLiteral("неверное значение %1 «%2»").arg(arg, *value);
        } else if (arg.startsWith(u'-') || !request.test.isEmpty()) {
            // Catches unknown options and a second file name alike: "a.tsf b.tsf -o c.pdf" is
            // refused because of b.tsf.
            return QStringLiteral("лишний аргумент «%1»").arg(arg);
        } else {
            request.test = arg;
        }
    }
    // Judged only after the loop, since the test and -o may come in either order.
    if (request.test.isEmpty() || request.pdf.isEmpty())
        return QStringLiteral("нужны файл теста и -o PDF");
    return {};
}

} // namespace

int runPrint(const QStringList &args, CommandOutput &out)
{
    PrintRequest request;
    // A wrong command line ends here, before a number is drawn or a file is touched.
    if (const QString complaint = readRequest(args, request); !complaint.isEmpty())
        return out.usageError(complaint + QStringLiteral("; справка: quorvex-tsf print --help"));
    if (!request.shuffleNumberGiven) {
        // Drawn and printed before the test is opened, so the line appears even when reading the
        // test then fails.
        request.options.shuffleNumber = QRandomGenerator::system()->generate64();
        // Printed so that the same variants can be made again without the key.
        out.printLine(
            QStringLiteral("Начальное число перемешивания: %1").arg(request.options.shuffleNumber));
    }
    return runOnFile(
        out, request.test,
        [&] {
            const QStringList problems =
                savePaperPdf(readWholeTest(request.test), request.options, request.pdf);
            // These are complaints about a run that did not throw: they go to standard error under
            // the test's name, and the exit code stays ExitDone. A thrown CannotWrite is reported
            // under the PDF's path instead.
            for (const QString &problem : problems)
                out.complain(request.test, problem);
        },
        request.pdf);
}
