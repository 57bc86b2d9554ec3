// Saving and opening the largest test beside the floor of plain file I/O on the same bytes.
// Prints every figure and, at the end, each one's ratio to its floor. On a noisy machine run it
// with --benchmark_repetitions=5: the ratios then use the medians.
#include "authoring/savetest.h"
#include "authoring/wholetest.h"
#include "testfile/atomicfile.h"
#include "testfile/wholefile.h"
#include "testfile/writer.h"
#include "tests/support/testbuilders.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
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
QString savedFile(int64_t questions, SaveForm form)
{
    TTest test = testOf(questions);
    test.TestPath = pathFor(form == SaveForm::Scrambled ? "scrambled" : "plain", questions);
    saveTest(test, form);
    return test.TestPath;
}

void setBytes(benchmark::State &state, const QString &path)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
}

void save(benchmark::State &state, SaveForm form)
{
    const TTest &test = testOf(state.range(0));
    for (auto _ : state)
        saveTest(test, form);
    setBytes(state, test.TestPath);
}

void savePlain(benchmark::State &state)
{
    save(state, SaveForm::Plain);
}

void saveScrambled(benchmark::State &state)
{
    save(state, SaveForm::Scrambled);
}

// Opening as the windows open a test and then edit its questions.
void open(benchmark::State &state, SaveForm form)
{
    const QString path = savedFile(state.range(0), form);
    for (auto _ : state)
        benchmark::DoNotOptimize(readWholeTest(path));
    setBytes(state, path);
}

void openPlain(benchmark::State &state)
{
    open(state, SaveForm::Plain);
}

void openScrambled(benchmark::State &state)
{
    open(state, SaveForm::Scrambled);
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

// The least a durable replace must do: write a new file, sync it, rename it over the old one
// and sync the folder.
void installDurably(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.constData(), std::size_t(bytes.size())));
    ::fdatasync(fd);
    ::close(fd);
    ::rename(temporary.constData(), target.constData());
    const int folder = ::open(QFile::encodeName(scratch().path()).constData(), O_RDONLY);
    ::fsync(folder);
    ::close(folder);
}

// The floor of saving: the same bytes installed durably, once plain and, scrambled, once more.
void floorInstall(benchmark::State &state, int times)
{
    const QByteArray bytes = readWholeFile(savedFile(state.range(0), SaveForm::Plain));
    const QString path = pathFor("floor", state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < times; ++i)
            installDurably(path, bytes);
    }
    setBytes(state, path);
}

void floorWrite(benchmark::State &state)
{
    floorInstall(state, 1);
}

void floorWriteTwice(benchmark::State &state)
{
    floorInstall(state, 2);
}

// Windows-1251 through a table, the least any decoding or encoding of the file's text costs.
struct CodeTable
{
    std::array<char16_t, 256> decoded{};
    std::array<qint16, 0x10000> encoded{};

    CodeTable()
    {
        QByteArray everyByte(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            everyByte[b] = char(b);
        const QString text = QStringDecoder("windows-1251").decode(everyByte);
        encoded.fill(-1);
        for (int b = 0; b < 256; ++b) {
            decoded[std::size_t(b)] = text[b].unicode();
            encoded[text[b].unicode()] = qint16(b);
        }
    }

    QString decode(const QByteArray &bytes) const
    {
        QString text(bytes.size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (const char b : bytes)
            *out++ = decoded[quint8(b)];
        return text;
    }

    QByteArray encode(const QString &text) const
    {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        char *out = bytes.data();
        for (const QChar c : text)
            *out++ = char(encoded[c.unicode()]);
        return bytes;
    }
};

const CodeTable &table()
{
    static const CodeTable codes;
    return codes;
}

// The floor of opening: the same bytes read and decoded whole, with no line structure at all.
void floorRead(benchmark::State &state)
{
    const QString path = savedFile(state.range(0), SaveForm::Plain);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(table().decode(file.readAll()));
    }
    setBytes(state, path);
}

// The floor of making the bytes: the whole file's text encoded through the table.
void floorEncode(benchmark::State &state)
{
    const QString text = table().decode(testFileBytes(testOf(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(table().encode(text));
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
            {"savePlain", "floorWrite"},      {"saveScrambled", "floorWriteTwice"},
            {"saveBytesOnly", "floorEncode"}, {"openPlain", "floorRead"},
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
BENCHMARK(floorWriteTwice)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(openPlain)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(openScrambled)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorRead)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorEncode)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
