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
#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <latch>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Below this much text a thread costs more than it saves.
constexpr qsizetype LettersPerThread = 200'000;
// Every thread embeds its own copy of the fonts' subsets and holds a layout of its own.
constexpr int MostThreads = 8;

// Draws the pages that next names, one after another, until it names none.
void printPages(const Booklet &booklet, QPagedPaintDevice &device,
                const std::function<std::optional<std::size_t>()> &next)
{
    QPainter painter(&device);
    const qreal scaleX = device.logicalDpiX() / LayoutDotsPerInch;
    const qreal scaleY = device.logicalDpiY() / LayoutDotsPerInch;
    bool first = true;
    for (std::optional<std::size_t> page = next(); page; page = next()) {
        if (!std::exchange(first, false))
            device.newPage();
        painter.save();
        painter.scale(scaleX, scaleY);
        booklet.pages[*page](painter);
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
        // The inner scope ends the writer before the bytes it writes into are returned.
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

std::function<std::optional<std::size_t>()> everyPage(const Booklet &booklet)
{
    return [page = std::size_t(0), pages = booklet.pages.size()]() mutable {
        return page < pages ? std::optional(page++) : std::nullopt;
    };
}

QByteArray pagesAsPdf(const Booklet &booklet, const QString &title,
                      const std::function<std::optional<std::size_t>()> &next)
{
    return writePdf(QPageSize(booklet.paperMillimetres, QPageSize::Millimeter), title,
                    [&](QPdfWriter &writer) { printPages(booklet, writer, next); });
}

// The booklet's pages in runs of a few, handed to whichever thread asks first, so that a thread
// slowed down (by pages of pictures, or by a busy machine) draws fewer of them.
class PageRuns
{
public:
    static constexpr std::size_t Pages = 8;

    // The first page of the next run nobody has claimed yet, of a booklet of pages pages; none
    // when all are taken.
    std::optional<std::size_t> claim(std::size_t pages)
    {
        const std::size_t first = m_next++ * Pages;
        if (first >= pages)
            return std::nullopt;
        return first;
    }

private:
    std::atomic<std::size_t> m_next = 0;
};

// What a thread drew: its part, none when every run was taken before it asked, and the first
// page of each run in it, in the order drawn. The thread lets its booklet go with its part, once
// nobody waits for it.
struct DrawnShare
{
    Booklet booklet;
    std::unique_ptr<PdfPart> part;
    std::vector<std::size_t> runs;
};

DrawnShare drawShare(const PaperMaterials &materials, PageRuns &runs, int share)
{
    DrawnShare drawn{layOutBooklet(materials), {}, {}};
    const std::size_t pages = drawn.booklet.pages.size();
    std::optional<std::size_t> page = runs.claim(pages);
    if (!page)
        return drawn;
    drawn.runs.push_back(*page);
    const auto next = [&]() -> std::optional<std::size_t> {
        std::optional<std::size_t> current = page;
        if (page && (++*page % PageRuns::Pages == 0 || *page >= pages)) {
            page = runs.claim(pages);
            if (page)
                drawn.runs.push_back(*page);
        }
        return current;
    };
    drawn.part =
        std::make_unique<PdfPart>(pagesAsPdf(drawn.booklet, materials.test.TestName, next), share);
    return drawn;
}

// The threads' parts joined, each run of pages in its place.
QByteArray joinedRuns(const std::vector<const DrawnShare *> &shares)
{
    const std::size_t pages = shares.front()->booklet.pages.size(); // every share lays out all
    // The part of each run, and the run's first page there.
    std::vector<std::pair<const PdfPart *, int>> runs((pages + PageRuns::Pages - 1) /
                                                      PageRuns::Pages);
    for (const DrawnShare *share : shares) {
        for (std::size_t k = 0; k < share->runs.size(); ++k)
            runs[share->runs[k] / PageRuns::Pages] = {share->part.get(), int(k * PageRuns::Pages)};
    }
    PdfJoiner joiner;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const int count = int(std::min(PageRuns::Pages, pages - run * PageRuns::Pages));
        joiner.append(*runs[run].first, runs[run].second, count);
    }
    return joiner.written();
}

} // namespace

void printBooklet(const Booklet &booklet, QPagedPaintDevice &device)
{
    printPages(booklet, device, everyPage(booklet));
}

QByteArray renderPdf(const Booklet &booklet, const QString &title)
{
    return pagesAsPdf(booklet, title, everyPage(booklet));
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
    // Every variant prints all the text again. 50,000 letters in 10 variants make 500,000, and
    // 500,000 / 200,000 + 1 gives 3 threads if the machine has that many cores.
    letters *= qsizetype(materials.variants.size());
    return int(std::clamp<qsizetype>(letters / LettersPerThread + 1, 1,
                                     std::min(QThread::idealThreadCount(), MostThreads)));
}

QByteArray renderPdf(const PaperMaterials &materials, int threads)
{
    if (threads <= 1)
        return renderPdf(layOutBooklet(materials), materials.test.TestName);
    const std::size_t shares = std::size_t(threads);
    std::vector<std::promise<const DrawnShare *>> drawn(shares);
    PageRuns runs;
    std::latch joined(1);
    // Laying the whole booklet out is quick beside drawing it to PDF, so each thread lays it out
    // for itself, with fonts of its own, and draws runs of its pages; it reads its part back for
    // joining at once, and lets it go only once the whole is written, in its own heap.
    const auto work = [&](std::size_t share) {
        DrawnShare mine;
        try {
            mine = drawShare(materials, runs, int(share));
            drawn[share].set_value(&mine);
        } catch (...) {
            drawn[share].set_exception(std::current_exception());
        }
        joined.wait();
    };
    std::vector<std::unique_ptr<QThread>> workers;
    for (std::size_t share = 0; share < shares; ++share) {
        workers.emplace_back(QThread::create(work, share));
        workers.back()->start();
    }
    QByteArray whole;
    std::exception_ptr failure;
    try {
        std::vector<const DrawnShare *> parts;
        for (std::promise<const DrawnShare *> &share : drawn) {
            const DrawnShare *part = share.get_future().get();
            if (part->part)
                parts.push_back(part);
        }
        whole = joinedRuns(parts);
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
    // The PDF is complete in memory before writing begins, so a failure in rendering leaves an
    // existing file untouched.
    writeOwnFileOrThrow(path, renderPdf(materials, usefulThreadCount(materials)));
    return materials.problems;
}
