// Reading scanned answer sheets at 300 dpi: pages a second, from pixels and from files.
#include "scan/greyimage.h"
#include "scan/sheetbatch.h"
#include "tests/scan/generatedsheets.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>

namespace {

constexpr double Dpi = 300;
constexpr int Pages = 8;

GeneratedSheets &sheets()
{
    static GeneratedSheets generated(120, 4, 31);
    return generated;
}

// Filled-in pages as a flatbed scanner returns them, a little askew.
const std::vector<cv::Mat> &scannedPages()
{
    static const std::vector<cv::Mat> pages = [] {
        std::mt19937 random(3);
        std::vector<cv::Mat> result;
        for (int i = 0; i < Pages; ++i) {
            GeneratedSheets::Filling filling;
            const QImage page = sheets().fill(1 + i % 4, 1 + (i / 4) % 2, Dpi, random, filling);
            result.push_back(distortPage(greyFromImage(page), {.rotationDegrees = 0.7}, random));
        }
        return result;
    }();
    return pages;
}

void BM_ReadPagePixels(benchmark::State &state)
{
    const std::vector<cv::Mat> &pages = scannedPages();
    std::size_t i = 0;
    for (auto _ : state) {
        const PageReading page = readPage(pages[i++ % Pages]);
        benchmark::DoNotOptimize(page.journal);
    }
    state.SetItemsProcessed(state.iterations());
}

// The whole command's work on a scanner's file: decoding, reading, tying pages to students.
void BM_ReadScanFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.tiff"));
    cv::imwritemulti(QFile::encodeName(path).toStdString(), scannedPages(),
                     {cv::IMWRITE_TIFF_COMPRESSION, 8}); // deflate, as scanners write
    const QByteArray bytes = sheets().testFileBytes();
    for (auto _ : state) {
        const SheetBatch batch = readSheets(sheets().test(), bytes, {path}, {});
        benchmark::DoNotOptimize(batch.sheets.size());
    }
    state.SetItemsProcessed(state.iterations() * Pages);
}

BENCHMARK(BM_ReadPagePixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScanFile)->Unit(benchmark::kMillisecond);

} // namespace
