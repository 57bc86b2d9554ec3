// Saving and opening the largest test beside the floor of plain file I/O on the same bytes.
// Prints every figure and, at the end, each one's ratio to its floor. On a noisy machine run it
// with --benchmark_repetitions=5: the ratios then use the medians.
#include "testfile/reader.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "testfile/wholefile.h"
#include "testfile/writer.h"
#include "tests/support/testbuilders.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString pathFor(const char *name, int64_t questions)
{
    return scratch().filePath(QStringLiteral("%1-%2.tsf").arg(QLatin1String(name)).arg(questions));
}

const TTest &testOf(int64_t questions)
{
    static std::map<int64_t, TTest> tests;
    auto [at, added] = tests.try_emplace(questions);
    if (added)
        at->second = largestTest(pathFor("save", questions), int(questions));
    return at->second;
}

// A saved file of the test, plain or scrambled, for the open benchmarks.
QString savedFile(int64_t questions, bool scrambled)
{
    TTest test = testOf(questions);
    test.TestPath = pathFor(scrambled ? "scrambled" : "plain", questions);
    SaveTestFile(test);
    if (scrambled)
        CryptTestFile(test.TestPath);
    return test.TestPath;
}

void setBytes(benchmark::State &state, const QString &path)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
}

void savePlain(benchmark::State &state)
{
    const TTest &test = testOf(state.range(0));
    for (auto _ : state)
        SaveTestFile(test);
    setBytes(state, test.TestPath);
}

void saveScrambled(benchmark::State &state)
{
    const TTest &test = testOf(state.range(0));
    for (auto _ : state) {
        SaveTestFile(test);
        CryptTestFile(test.TestPath);
    }
    setBytes(state, test.TestPath);
}

void open(benchmark::State &state, bool scrambled)
{
    const QString path = savedFile(state.range(0), scrambled);
    for (auto _ : state) {
        TTest test;
        LoadTestLines(test, path);
        for (int k = 1; k <= 13; ++k)
            benchmark::DoNotOptimize(HeaderValue(test.TestLines, k));
        test.QCount = int(state.range(0));
        test.allocateQuestions();
        ReadQuestions(test, [](const QString &entry) { benchmark::DoNotOptimize(entry); });
    }
    setBytes(state, path);
}

void openPlain(benchmark::State &state)
{
    open(state, false);
}

void openScrambled(benchmark::State &state)
{
    open(state, true);
}

// Where a save's time goes: making the file's bytes, and installing them safely.
void saveBytesOnly(benchmark::State &state)
{
    const TTest &test = testOf(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(testFileBytes(test));
}

void saveInstallOnly(benchmark::State &state)
{
    const TTest &test = testOf(state.range(0));
    const QByteArray bytes = testFileBytes(test);
    for (auto _ : state)
        writeFileAtomically(test.TestPath, bytes);
    setBytes(state, test.TestPath);
}

void writeDurably(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.flush();
    ::fdatasync(file.handle());
}

// The floor of saving: the same bytes written and made durable, as a save must.
void floorWrite(benchmark::State &state)
{
    const QByteArray bytes = readWholeFile(savedFile(state.range(0), false));
    const QString path = pathFor("floor", state.range(0));
    for (auto _ : state)
        writeDurably(path, bytes);
    setBytes(state, path);
}

// The floor of a scrambled save, which writes the file, reads it back and writes it again.
void floorWriteReadWrite(benchmark::State &state)
{
    const QByteArray bytes = readWholeFile(savedFile(state.range(0), false));
    const QString path = pathFor("floor", state.range(0));
    for (auto _ : state) {
        writeDurably(path, bytes);
        writeDurably(path, readWholeFile(path));
    }
    setBytes(state, path);
}

// The floor of opening: the same bytes read and split into lines.
void floorRead(benchmark::State &state)
{
    const QString path = savedFile(state.range(0), false);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(splitLines(file.readAll()));
    }
    setBytes(state, path);
}

// Keeps every figure, so the ratios can follow the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the median of each speaks for it, as this machine is noisy.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            m_microseconds[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }

    void printRatios() const
    {
        const std::pair<const char *, const char *> pairs[] = {
            {"savePlain", "floorWrite"},
            {"saveScrambled", "floorWriteReadWrite"},
            {"openPlain", "floorRead"},
            {"openScrambled", "floorRead"},
        };
        std::printf("\n%-16s %10s %12s %12s %8s\n", "operation", "questions", "time (us)",
                    "floor (us)", "ratio");
        for (const auto &[operation, floor] : pairs) {
            for (const int questions : {10, 100, 200}) {
                const auto time = m_microseconds.find(runName(operation, questions));
                const auto base = m_microseconds.find(runName(floor, questions));
                if (time == m_microseconds.end() || base == m_microseconds.end())
                    continue; // left out by a filter
                std::printf("%-16s %10d %12.1f %12.1f %7.2fx\n", operation, questions, time->second,
                            base->second, time->second / base->second);
            }
        }
    }

private:
    static std::string runName(const char *benchmark, int questions)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s/%d", benchmark, questions);
        return name;
    }

    std::map<std::string, double> m_microseconds;
};

} // namespace

BENCHMARK(savePlain)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveScrambled)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveBytesOnly)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveInstallOnly)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorWrite)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorWriteReadWrite)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(openPlain)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(openScrambled)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorRead)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
