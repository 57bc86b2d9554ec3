// Question files that attack the readers; the aim is under 1 s (1,000,000 us) for each.
#include "formats/common/importfile.h"
#include "formats/moodlexml/moodlexmlreader.h"
#include "model/apperror.h"
#include "tests/support/hostilequizzes.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Both outcomes count, a parsed quiz or a refusal by AppError, and the time of a refusal includes
// the throw and the catch.
void readRefusingOrNot(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(readMoodleXml(bytes, QStringLiteral("quiz.xml")));
        } catch (const AppError &error) {
            benchmark::DoNotOptimize(error.message());
        }
    }
}

void entityBomb(benchmark::State &state)
{
    // The argument is built once, before the timed loop.
    readRefusingOrNot(state, entityBombQuiz());
}

void textNestedAHundredThousandDeep(benchmark::State &state)
{
    readRefusingOrNot(state, quizWithSecondQuestionText(nestedTags(100'000, "глубоко")));
}

void sparseFileOfAHundredMegabytes(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("big.gift")));
    // Resizing sets the length to 104,857,600 bytes without writing them, so the set-up stays
    // quick.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(100 * 1024 * 1024)) {
        state.SkipWithError("cannot make the file");
        return;
    }
    // Closed first, as the import opens the file by its name.
    file.close();
    for (auto _ : state) {
        try {
            importQuestionFile(file.fileName());
            // Here only a refusal is right, unlike in readRefusingOrNot: an import that succeeds
            // marks the benchmark as failed.
            state.SkipWithError("the file was imported");
        } catch (const AppError &error) {
            benchmark::DoNotOptimize(error.message());
        }
    }
}

} // namespace

BENCHMARK(entityBomb)->Unit(benchmark::kMicrosecond);
BENCHMARK(textNestedAHundredThousandDeep)->Unit(benchmark::kMicrosecond);
BENCHMARK(sparseFileOfAHundredMegabytes)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
