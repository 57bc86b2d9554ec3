// Importing a 200-question file of each format beside the floor of reading and decoding the same
// bytes. Prints every figure and then each import's ratio to its floor; with
// --benchmark_repetitions=5 the ratios use the medians.
#include "formats/common/exportfile.h"
#include "formats/common/foreigntext.h"
#include "formats/common/importfile.h"
#include "model/linebreaks.h"
#include "testfile/atomicfile.h"
#include "tests/support/testbuilders.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

// The folder is made on the first call and removed when the program exits, so its files last for
// the whole run.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Numbered text has no writer: it is what a teacher pastes, so it is made here.
QByteArray numberedBytes(const TTest &test)
{
    QString text;
    for (const TQuestion &q : test.Questions) {
        text += QString::number(q.Index) + QLatin1String(". ") + oneLineText(q.QText) + u'\n';
        for (int k = 1; k <= q.ACount; ++k) {
            // The second answer gets the star, and the letters count up from Cyrillic а: k = 1
            // gives "а) ", k = 2 gives "*б) ", k = 3 gives "в) ".
            text += (k == 2 ? QLatin1String("*") : QLatin1String("")) + QChar(u'а' + k - 1) +
                    QLatin1String(") ") + q.Answers[k - 1] + u'\n';
        }
        text += u'\n';
    }
    return text.toUtf8();
}

// The file of the largest test in the format, written once.
QString fileOf(const std::string &format)
{
    static std::map<std::string, QString> files;
    // The import and its floor both ask for the same format; the second finds the entry already
    // there and gets the stored path, so both read the same bytes.
    auto [at, added] = files.try_emplace(format);
    if (!added)
        return at->second;
    TTest test = largestTest(QString());
    // The same answer that numberedBytes stars, which it does without reading ARight.
    for (TQuestion &q : test.Questions)
        q.ARight = QStringLiteral("2;"); // Aiken holds one correct answer only
    at->second = scratch().filePath(QString::fromStdString(format));
    // A name that matches no branch is written as numbered text. Moodle XML is given one null
    // image for each question.
    if (format == "questions.gift")
        exportQuestions(test, {}, at->second, ExportFormat::Gift);
    else if (format == "aiken.txt")
        exportQuestions(test, {}, at->second, ExportFormat::Aiken);
    else if (format == "moodle.xml")
        exportQuestions(test, std::vector<QImage>(test.Questions.size()), at->second,
                        ExportFormat::MoodleXml);
    else
        writeFileAtomically(at->second, numberedBytes(test));
    return at->second;
}

void importFile(benchmark::State &state, const std::string &format)
{
    // Asked for before the timed loop, so making the file is not measured.
    const QString path = fileOf(format);
    for (auto _ : state) {
        const ImportResult result = importQuestionFile(path);
        // A file read only in part would take less time and make the ratio look better than it is.
        if (result.questions.size() != 200u)
            state.SkipWithError("the file did not import whole");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
}

void readAndDecode(benchmark::State &state, const std::string &format)
{
    const QString path = fileOf(format);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(decodeForeignText(file.readAll()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
}

// Each name serves as the file name, the choice of writer in fileOf and the end of the benchmark's
// name.
const char *const Formats[] = {"questions.gift", "aiken.txt", "numbered.txt", "moodle.xml"};

class FloorRatios : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Without repetitions the single run is stored. With them the single runs are stored
            // first and the median then replaces them, since run_name carries no aggregate suffix;
            // mean and deviation are passed over.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }

    void print() const
    {
        std::printf("\n%-16s %12s %12s %8s\n", "file", "import (us)", "floor (us)", "ratio");
        for (const char *format : Formats) {
            const auto time = m_times.find(std::string("import/") + format);
            const auto floor = m_times.find(std::string("readAndDecode/") + format);
            // A benchmark left out by --benchmark_filter has no time, so its row is dropped. An
            // import of 500 us over a floor of 100 us prints 5.00x.
            if (time != m_times.end() && floor != m_times.end()) {
                std::printf("%-16s %12.1f %12.1f %7.2fx\n", format, time->second, floor->second,
                            time->second / floor->second);
            }
        }
    }

private:
    // Keyed by full benchmark name, such as "import/aiken.txt"; the times are in the unit set at
    // registration, which must stay microseconds to agree with the table's heading.
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char *argv[])
{
    for (const char *format : Formats) {
        benchmark::RegisterBenchmark((std::string("import/") + format).c_str(), importFile,
                                     std::string(format))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("readAndDecode/") + format).c_str(),
                                     readAndDecode, std::string(format))
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    FloorRatios reporter;
    // The reporter collects the times while the benchmarks run, so print must come after this.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}
