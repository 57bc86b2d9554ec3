#include "paper/paperpdf.h"

#include "paper/pagesetup.h"
#include "paper/pdfjoin.h"
#include "testfile/atomicfile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <exception>
#include <functional>
#include <future>
#include <latch>
#include <memory>

namespace {

// Below this much text a thread costs more than it saves.
constexpr qsizetype LettersPerThread = 200'000;
// Every thread embeds its own copy of the fonts' subsets and holds a layout of its own.
constexpr int MostThreads = 8;

// Pages [first, last) of the booklet.
void printPages(const Booklet &booklet, QPagedPaintDevice &device, std::size_t first,
                std::size_t last)
{
    QPainter painter(&device);
    const qreal scaleX = device.logicalDpiX() / LayoutDotsPerInch;
    const qreal scaleY = device.logicalDpiY() / LayoutDotsPerInch;
    for (std::size_t page = first; page < last; ++page) {
        if (page != first)
            device.newPage();
        painter.save();
        painter.scale(scaleX, scaleY);
        booklet.pages[page](painter);
        painter.restore();
    }
}

// A whole sheet of paper to draw on, without margins of the writer's own.
QByteArray writePdf(const QPageSize &paper, const QString &title,
                    const std::function<void(QPdfWriter &)> &draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(int(LayoutDotsPerInch));
        writer.setPageSize(paper);
        writer.setPageMargins(QMarginsF());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvex"));
        draw(writer);
    }
    return bytes;
}

QByteArray pagesAsPdf(const Booklet &booklet, const QString &title, std::size_t first,
                      std::size_t last)
{
    return writePdf(QPageSize(booklet.paperMillimetres, QPageSize::Millimeter), title,
                    [&](QPdfWriter &writer) { printPages(booklet, writer, first, last); });
}

// A thread's share of the pages, drawn and read back for joining; none when the share has no
// pages.
struct DrawnShare
{
    std::promise<const PdfPart *> done;
};

} // namespace

void printBooklet(const Booklet &booklet, QPagedPaintDevice &device)
{
    printPages(booklet, device, 0, booklet.pages.size());
}

QByteArray renderPdf(const Booklet &booklet, const QString &title)
{
    return pagesAsPdf(booklet, title, 0, booklet.pages.size());
}

QByteArray renderPdf(const QTextDocument &document, PaperSize paper, const QString &title)
{
    return writePdf(QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4),
                    title, [&document](QPdfWriter &writer) { document.print(&writer); });
}

int usefulThreadCount(const PaperMaterials &materials)
{
    qsizetype letters = 0;
    for (const TQuestion &question : materials.test.Questions) {
        letters += question.QText.size();
        for (const QString &answer : question.Answers)
            letters += answer.size();
    }
    letters *= qsizetype(materials.variants.size());
    return int(std::clamp<qsizetype>(letters / LettersPerThread + 1, 1,
                                     std::min(QThread::idealThreadCount(), MostThreads)));
}

QByteArray renderPdf(const PaperMaterials &materials, int threads)
{
    if (threads <= 1)
        return renderPdf(layOutBooklet(materials), materials.test.TestName);
    const std::size_t shares = std::size_t(threads);
    std::vector<DrawnShare> drawn(shares);
    std::latch joined(1);
    // Laying the whole booklet out is quick beside drawing it to PDF, so each thread lays it out
    // for itself, with fonts of its own, and draws its share of the pages; it reads its part back
    // for joining at once, and lets it go only once the whole is written, in its own heap.
    const auto drawShare = [&](std::size_t share) {
        std::unique_ptr<PdfPart> part;
        try {
            const Booklet booklet = layOutBooklet(materials);
            const std::size_t pages = booklet.pages.size();
            const std::size_t first = pages * share / shares;
            const std::size_t last = pages * (share + 1) / shares;
            if (first < last)
                part = std::make_unique<PdfPart>(
                    pagesAsPdf(booklet, materials.test.TestName, first, last), int(share));
            drawn[share].done.set_value(part.get());
        } catch (...) {
            drawn[share].done.set_exception(std::current_exception());
        }
        joined.wait();
    };
    std::vector<std::unique_ptr<QThread>> workers;
    for (std::size_t share = 0; share < shares; ++share) {
        workers.emplace_back(QThread::create(drawShare, share));
        workers.back()->start();
    }
    // The parts are joined in order as they come, while the later ones are still being drawn.
    QByteArray whole;
    std::exception_ptr failure;
    try {
        PdfJoiner joiner;
        for (DrawnShare &share : drawn) {
            if (const PdfPart *part = share.done.get_future().get())
                joiner.append(*part);
        }
        whole = joiner.written();
    } catch (...) {
        failure = std::current_exception();
    }
    joined.count_down();
    for (const auto &worker : workers)
        worker->wait();
    if (failure)
        std::rethrow_exception(failure);
    return whole;
}

QStringList savePaperPdf(const TTest &test, const PaperOptions &options, const QString &path)
{
    const PaperMaterials materials = gatherPaperMaterials(test, options);
    writeOwnFileOrThrow(path, renderPdf(materials, usefulThreadCount(materials)));
    return materials.problems;
}
