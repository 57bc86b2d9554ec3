// Question files that attack the readers; the aim is under 1 s (1,000,000 us) for each, and under
// 1 GiB for the peak_MiB each row reports (the peak growth of the process while it ran).
//
// | input                                        | aim          |
// |----------------------------------------------|--------------|
// | Moodle XML entity bomb                       | 1 s, 1 GiB   |
// | Moodle XML text nested 100,000 deep          | 1 s, 1 GiB   |
// | a sparse file of 100 MB                      | 1 s, 1 GiB   |
// | Moodle XML, 1 M <img> tags of each kind      | 1 s, 1 GiB   |
// | Aiken, GIFT, numbered: 30 M lines of a text  | 1 s, 1 GiB   |
// | Moodle XML: 30 M plain lines, 10 M <br>      | 1 s, 1 GiB   |
// | Moodle XML: 900,000 &lt; &gt; in a text      | 1 s, 1 GiB   |
// | GIFT: 60 M "~" in one answer block           | 1 s, 1 GiB   |
// | 20 M one-line questions, 2.5 M Aiken ones    | 1 s, 1 GiB   |
#include "formats/common/importfile.h"
#include "formats/moodlexml/moodlexmlreader.h"
#include "model/apperror.h"
#include "tests/support/hostilequizzes.h"
#include "tests/support/residentmemory.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Runs read until it ends or refuses; peak_MiB is the most the process grew meanwhile.
void measure(benchmark::State &state, const std::function<void()> &read)
{
    qint64 grownKiB = 0;
    for (auto _ : state) {
        const qint64 before = resetPeakResidentKiB();
        try {
            read();
        } catch (const AppError &error) {
            benchmark::DoNotOptimize(error.message());
        }
        grownKiB = std::max(grownKiB, peakResidentKiB() - before);
    }
    state.counters["peak_MiB"] = double(grownKiB) / 1024;
}

void readMoodle(benchmark::State &state, const QByteArray &bytes)
{
    measure(state, [&] { benchmark::DoNotOptimize(readMoodleXml(bytes, u"quiz.xml"_qs)); });
}

void importBytes(benchmark::State &state, const QByteArray &bytes, const QString &fileName)
{
    measure(state, [&] { benchmark::DoNotOptimize(importQuestionBytes(bytes, fileName)); });
}

void entityBomb(benchmark::State &state)
{
    readMoodle(state, entityBombQuiz());
}

void textNestedAHundredThousandDeep(benchmark::State &state)
{
    readMoodle(state, quizWithSecondQuestionText(nestedTags(100'000, "глубоко")));
}

void sparseFileOfAHundredMegabytes(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("big.gift")));
    if (!file.open(QIODevice::WriteOnly) || !file.resize(100 * 1024 * 1024)) {
        state.SkipWithError("cannot make the file");
        return;
    }
    file.close();
    measure(state, [&] {
        importQuestionFile(file.fileName());
        state.SkipWithError("the file was imported");
    });
}

void millionPicturesNotInTheFile(benchmark::State &state)
{
    readMoodle(state, quizWithImages(1'000'000, "@@PLUGINFILE@@/a.png"));
}

void millionUnreadableDataPictures(benchmark::State &state)
{
    readMoodle(state, quizWithImages(1'000'000, "data:image/png;base64,AAAA"));
}

constexpr qsizetype ManyLines = 30'000'000;

void aikenTextOfThirtyMillionLines(benchmark::State &state)
{
    importBytes(state, aikenWithTextLines(ManyLines), u"questions.txt"_qs);
}

void numberedTextOfThirtyMillionLines(benchmark::State &state)
{
    importBytes(state, numberedWithTextLines(ManyLines), u"questions.txt"_qs);
}

void giftTextOfThirtyMillionLines(benchmark::State &state)
{
    importBytes(state, giftWithTextLines(ManyLines), u"questions.gift"_qs);
}

void moodlePlainTextOfThirtyMillionLines(benchmark::State &state)
{
    readMoodle(state, moodleWithTextLines(ManyLines, "plain_text", "q\n"));
}

void moodleHtmlTextOfTenMillionLines(benchmark::State &state)
{
    readMoodle(state, moodleWithTextLines(10'000'000, "html", "q&lt;br&gt;"));
}

// Almost as many references as a text may hold: the most Qt's reader is let spend on one text.
void moodleTextJustUnderTheReferenceLimit(benchmark::State &state)
{
    readMoodle(state, moodleWithTextLines(450'000, "html", "q&lt;br&gt;"));
}

void giftSixtyMillionTildes(benchmark::State &state)
{
    importBytes(state, giftWithTildes(60'000'000), u"questions.gift"_qs);
}

// Questions of one line each, as many as the file's limit allows: all but the first 200 are
// counted, and those with no answers refused.
void numberedTwentyMillionQuestions(benchmark::State &state)
{
    importBytes(state, QByteArray("1.\n").repeated(20'000'000), u"questions.txt"_qs);
}

void giftTwentyMillionQuestions(benchmark::State &state)
{
    importBytes(state, QByteArray("a\n\n").repeated(20'000'000), u"questions.gift"_qs);
}

void aikenTwoAndAHalfMillionQuestions(benchmark::State &state)
{
    importBytes(state, QByteArray("Q\nA. a\nB. b\nANSWER: A\n").repeated(2'500'000),
                u"questions.txt"_qs);
}

} // namespace

BENCHMARK(entityBomb)->Unit(benchmark::kMicrosecond);
BENCHMARK(textNestedAHundredThousandDeep)->Unit(benchmark::kMicrosecond);
BENCHMARK(sparseFileOfAHundredMegabytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(millionPicturesNotInTheFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(millionUnreadableDataPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(aikenTextOfThirtyMillionLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(numberedTextOfThirtyMillionLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(giftTextOfThirtyMillionLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(moodlePlainTextOfThirtyMillionLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(moodleHtmlTextOfTenMillionLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(moodleTextJustUnderTheReferenceLimit)->Unit(benchmark::kMicrosecond);
BENCHMARK(giftSixtyMillionTildes)->Unit(benchmark::kMicrosecond);
BENCHMARK(numberedTwentyMillionQuestions)->Unit(benchmark::kMicrosecond);
BENCHMARK(giftTwentyMillionQuestions)->Unit(benchmark::kMicrosecond);
BENCHMARK(aikenTwoAndAHalfMillionQuestions)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
