// The paper test of the largest tests, every question pictured, four variants with sheets and
// the key: building the document, and the whole way to PDF bytes. Run it for 50, 100 and 200
// questions to see how the time grows with the size of the test.
#include "paper/booklet.h"
#include "paper/paperpdf.h"
#include "picture/questionpicture.h"
#include "tests/support/testbuilders.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <map>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A 320 × 240 drawing of its own for every question, stored once as bitmap1.bmp … bitmapN.bmp
// beside the test.
const TTest &picturedTest(int64_t questions)
{
    static std::map<int64_t, TTest> tests;
    auto [at, added] = tests.try_emplace(questions);
    if (added) {
        const QString path = scratch().filePath(QStringLiteral("paper-%1.tsf").arg(questions));
        at->second = largestTest(path, int(questions));
        for (TQuestion &q : at->second.Questions) {
            QImage picture(320, 240, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setBrush(QColor::fromHsv(q.Index * 7 % 360, 200, 160));
            painter.drawEllipse(picture.rect().adjusted(10, 10, -10 - q.Index % 50, -10));
            painter.end();
            q.HasImage = true;
            storeQuestionPicture(path, q.Index, picture);
        }
    }
    return at->second;
}

PaperOptions fourVariants()
{
    PaperOptions options;
    options.variants = 4;
    options.shuffleNumber = 2024;
    return options;
}

void BM_BuildBooklet(benchmark::State &state)
{
    const TTest &test = picturedTest(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildBooklet(test, fourVariants()).pages.size());
}

void BM_PaperToPdf(benchmark::State &state)
{
    const TTest &test = picturedTest(state.range(0));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const PaperMaterials materials = gatherPaperMaterials(test, fourVariants());
        bytes = renderPdf(materials, usefulThreadCount(materials)).size();
    }
    state.counters["pdf_kib"] = double(bytes) / 1024;
}

BENCHMARK(BM_BuildBooklet)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaperToPdf)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
