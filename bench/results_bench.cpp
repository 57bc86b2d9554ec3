// A school's worth of attempts: 10,000 signed attempt files of a 200-question test, read from
// their folder and analysed, apart and together. The files are written once, before the first
// measurement; students differ in ability, so the figures are those of a real class.
#include "attempt/attemptfile.h"
#include "attempt/signature.h"
#include "authoring/wholetest.h"
#include "model/grading.h"
#include "results/classanalysis.h"
#include "results/resultsfolders.h"
#include "testfile/wholefile.h"
#include "testfile/writer.h"
#include "tests/support/testbuilders.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Questions = MaxQuestionCount;

struct School
{
    QTemporaryDir dir;
    QString folder;
};

Attempt attemptOf(const TTest &test, const QString &sha256, int student, QRandomGenerator &random)
{
    Attempt a;
    a.test = {test.TestName, QStringLiteral("Большой.tsf"), sha256, Questions};
    a.student = {QStringLiteral("Ученик%1").arg(student), QStringLiteral("Имя"),
                 QStringLiteral("%1А").arg(student % 11 + 1)};
    a.started = QDateTime(QDate(2026, 12, 21), QTime(9, 0), Qt::OffsetFromUTC, 3 * 3600);
    a.finished = a.started.addSecs(3600);
    a.state = AttemptState::Finished;
    const double ability = random.generateDouble();
    for (qint32 n = 1; n <= Questions; ++n) {
        // The key is 2 and 5; an able student marks it more often.
        std::vector<qint32> chosen = random.generateDouble() < ability
                                         ? std::vector<qint32>{2, 5}
                                         : std::vector<qint32>{qint32(random.bounded(1, 7))};
        const bool right = chosen.size() == 2;
        a.questions.push_back(
            {n, n, {1, 2, 3, 4, 5, 6}, chosen, right, qint32(random.bounded(120))});
        a.correctCount += right;
    }
    a.grade = gradeFor(test, a.correctCount);
    a.gradeName = gradeName(test, a.grade);
    return a;
}

const School &school(int students)
{
    static std::map<int, School> schools;
    auto [at, added] = schools.try_emplace(students);
    if (added) {
        School &s = at->second;
        TTest test = largestTest(s.dir.filePath(QStringLiteral("Большой.tsf")), Questions);
        const QByteArray bytes = testFileBytes(test);
        QFile file(test.TestPath);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        s.folder = s.dir.filePath(QStringLiteral("Большой-результаты"));
        QDir().mkpath(s.folder);
        const QString sha256 = testFileSha256(bytes);
        QRandomGenerator random(21);
        for (int i = 0; i < students; ++i) {
            // Written plainly: the atomic replace's syncing is not what is measured, and it
            // would make the setting up take minutes.
            QFile attempt(s.folder + QStringLiteral("/%1.json").arg(i));
            attempt.open(QIODevice::WriteOnly);
            attempt.write(attemptJson(attemptOf(test, sha256, i, random), test.TestPass));
        }
    }
    return at->second;
}

void readFolder(benchmark::State &state)
{
    const School &s = school(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readResultsFolders({s.folder}));
}

// One file's share of the reading, on one core: its form checked and its signature recomputed.
void readAndCheckOne(benchmark::State &state)
{
    const School &s = school(1000);
    const QByteArray bytes = readWholeFile(s.folder + QStringLiteral("/0.json"));
    const QString password = readWholeTest(s.dir.filePath(QStringLiteral("Большой.tsf"))).TestPass;
    for (auto _ : state) {
        const AttemptReading reading = readAttempt(bytes);
        benchmark::DoNotOptimize(checkSignature(reading, password));
    }
}

void analyse(benchmark::State &state)
{
    const ResultsFolders read = readResultsFolders({school(int(state.range(0))).folder});
    const ResultsGroup &group = read.groups.front();
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseClass(group.test, group.attempts, AttemptChoice::Best));
}

void readAndAnalyse(benchmark::State &state)
{
    const School &s = school(int(state.range(0)));
    for (auto _ : state) {
        const ResultsFolders read = readResultsFolders({s.folder});
        const ResultsGroup &group = read.groups.front();
        benchmark::DoNotOptimize(analyseClass(group.test, group.attempts, AttemptChoice::Best));
    }
}

} // namespace

BENCHMARK(readFolder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndCheckOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(analyse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndAnalyse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
