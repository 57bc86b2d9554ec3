// Test files and pictures that attack opening, dumping, printing and checking, given to the real
// quorvex-tsf as a user would; the aim is under 1 s (1,000 ms) and 1 GiB (1,024 MiB of peak
// resident memory, the peak_mib column) for each.
#include "tests/support/bitmaps.h"
#include "tests/support/longtexts.h"
#include "tests/support/oddtestfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The file name in the scratch folder, written with bytes the first time it is asked for.
QString written(const QString &name, const std::function<QByteArray()> &bytes)
{
    const QString path = scratch().filePath(name);
    if (!QFile::exists(path))
        writeBytes(path, bytes());
    return path;
}

// Runs quorvex-tsf with args, its output thrown away; answers its peak resident memory in KiB, or
// -1 when it could not be run or failed.
long runTool(const QStringList &args)
{
    std::vector<QByteArray> encoded{QByteArrayLiteral(QUORVEX_TSF)};
    for (const QString &arg : args)
        encoded.push_back(QFile::encodeName(arg));
    std::vector<char *> argv;
    for (QByteArray &arg : encoded)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // A forked child, unlike a spawned one, starts its peak from what this process holds now,
    // not from the most it ever held while making the files.
    const pid_t child = ::fork();
    if (child == 0) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, 1);
        ::dup2(nowhere, 2);
        ::execve(argv[0], argv.data(), environ);
        ::_exit(127);
    }
    if (child < 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1)
        return -1;
    return usage.ru_maxrss;
}

// quorvex-tsf print of test to the PDF pdfName in the scratch folder.
QStringList printing(const QString &test, const char *pdfName)
{
    return {QStringLiteral("print"), test, QStringLiteral("-o"),
            scratch().filePath(QString::fromLatin1(pdfName))};
}

void measure(benchmark::State &state, const QStringList &args)
{
    long peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, runTool(args));
        if (peak < 0) {
            state.SkipWithError("quorvex-tsf failed");
            return;
        }
    }
    state.counters["peak_mib"] = double(peak) / 1024;
}

QString hundredMegabyteLine()
{
    return written(QStringLiteral("line.tsf"),
                   [] { return longTextTestFile(1, "2", QByteArray(100 * 1024 * 1024, 'x')); });
}

void dumpOfAHundredMegabyteLine(benchmark::State &state)
{
    measure(state, {QStringLiteral("dump"), hundredMegabyteLine()});
}

void printOfAHundredMegabyteLine(benchmark::State &state)
{
    measure(state, printing(hundredMegabyteLine(), "line.pdf"));
}

void printOfHalfAMillionWords(benchmark::State &state)
{
    const QString path =
        written(QStringLiteral("words.tsf"), [] { return manyWordsTestFile(500'000); });
    measure(state, printing(path, "words.pdf"));
}

// A run-length bitmap of 1 MB declaring 16384 points square, as question 1's picture.
void printOfAMegabyteBitmapOf16384Square(benchmark::State &state)
{
    const QString path = written(QStringLiteral("pictured.tsf"), [] {
        return oddTestHeader("1") + QByteArray(oddQuestion("2")).replace("image_=0", "image_=1");
    });
    written(QStringLiteral("bitmap1.bmp"), [] { return runLengthBitmap(16384); });
    measure(state, printing(path, "pictured.pdf"));
}

// 200 questions of 360 KB each, 72 MB in all.
QString seventyTwoMegabytes()
{
    return written(QStringLiteral("long-questions.tsf"),
                   [] { return longQuestionsTestFile(200, 360 * 1024); });
}

void checkOfSeventyTwoMegabytes(benchmark::State &state)
{
    measure(state, {QStringLiteral("check"), seventyTwoMegabytes()});
}

// Refused: more than the paper prints.
void printOfSeventyTwoMegabytes(benchmark::State &state)
{
    measure(state, printing(seventyTwoMegabytes(), "long-questions.pdf"));
}

// An answer count of -7 makes all 200 questions read the same line of 10 MB; refused.
QString lineReadByEveryQuestion()
{
    return written(QStringLiteral("sevens.tsf"),
                   [] { return blockReadByEveryQuestion(10 * 1024 * 1024); });
}

void dumpOfALineReadByEveryQuestion(benchmark::State &state)
{
    measure(state, {QStringLiteral("dump"), lineReadByEveryQuestion()});
}

void printOfALineReadByEveryQuestion(benchmark::State &state)
{
    measure(state, printing(lineReadByEveryQuestion(), "sevens.pdf"));
}

// A test of count questions in a folder of its own, each with a picture: a name of the one
// picture file that writePicture makes.
QString picturedTest(const QString &name, qint32 count,
                     const std::function<bool(const QString &)> &writePicture)
{
    const QString folder = scratch().filePath(name);
    const QString path = folder + QStringLiteral("/t.tsf");
    if (QFile::exists(path))
        return path;
    QDir().mkpath(folder);
    const QString picture = scratch().filePath(name + QStringLiteral(".bmp"));
    writePicture(picture);
    QByteArray bytes = oddTestHeader(QByteArray::number(count));
    for (qint32 n = 1; n <= count; ++n) {
        const QByteArray number = QByteArray::number(n);
        bytes += QByteArray(oddQuestion("2", "question " + number))
                     .replace("[q1]\r\nindex_=1", "[q" + number + "]\r\nindex_=" + number)
                     .replace("image_=0", "image_=1");
        QFile::link(picture, folder + QStringLiteral("/bitmap%1.bmp").arg(n));
    }
    writeBytes(path, bytes);
    return path;
}

// A test of count questions with pictures of 8000 points square, 192 MB each as bitmaps.
QString picturesOf8000Square(qint32 count)
{
    return picturedTest(QStringLiteral("huge-pictures-%1").arg(count), count,
                        [](const QString &p) { return writeTrueColourBitmap(p, 8000, 8000); });
}

void printOfPicturesOf8000Square(benchmark::State &state)
{
    measure(state, printing(picturesOf8000Square(qint32(state.range(0))), "huge-pictures.pdf"));
}

// The same pictures converted, into a fresh folder each time so that none is replaced.
void convertOfPicturesOf8000Square(benchmark::State &state, const QString &suffix)
{
    const QString path = picturesOf8000Square(qint32(state.range(0)));
    const QTemporaryDir target(scratch().filePath(QStringLiteral("converted-XXXXXX")));
    measure(state,
            {QStringLiteral("convert"), path, target.filePath(QStringLiteral("t.") + suffix)});
}

void convertToTestOfPicturesOf8000Square(benchmark::State &state)
{
    convertOfPicturesOf8000Square(state, QStringLiteral("tsf"));
}

void convertToMoodleXmlOfPicturesOf8000Square(benchmark::State &state)
{
    convertOfPicturesOf8000Square(state, QStringLiteral("xml"));
}

// Files of 55 bytes declaring 5700 points square: not valid, so printed without.
void printOfTwoHundredBitmapsCutShort(benchmark::State &state)
{
    const QString path = picturedTest(QStringLiteral("cut-pictures"), 200, [](const QString &p) {
        return writeTrueColourBitmap(p, 5700, 5700, false) && writeBytes(p, readBytes(p) + '\0');
    });
    measure(state, printing(path, "cut-pictures.pdf"));
}

// A small bitmap at the start of a sparse file of 3 GB.
void printOfABitmapInASparseFile(benchmark::State &state)
{
    const QString path = picturedTest(QStringLiteral("sparse"), 1, [](const QString &p) {
        return writeTrueColourBitmap(p, 10, 10) && QFile::resize(p, qint64(3) << 30);
    });
    measure(state, printing(path, "sparse.pdf"));
}

} // namespace

BENCHMARK(dumpOfALineReadByEveryQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(printOfALineReadByEveryQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(printOfPicturesOf8000Square)
    ->Arg(20)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(convertToTestOfPicturesOf8000Square)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(convertToMoodleXmlOfPicturesOf8000Square)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(printOfTwoHundredBitmapsCutShort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(printOfABitmapInASparseFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(dumpOfAHundredMegabyteLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(printOfAHundredMegabyteLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(printOfHalfAMillionWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(printOfAMegabyteBitmapOf16384Square)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(checkOfSeventyTwoMegabytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(printOfSeventyTwoMegabytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
