/*
 * Turns a test into a list of functions that each draw one page. Gathering comes first: the texts
 * to print, the variants, the pictures and, for machine-read sheets, the test file's digest.
 * Layout then builds blocks of rows from these, cuts them into pages and binds each page to its
 * number within its part. Nothing is painted until a page's function is called, and by then the
 * store behind the pages no longer changes.
 */
#include "paper/booklet.h"

#include "paper/answersheet.h"
#include "paper/pagesetup.h"
#include "paper/paperrows.h"
#include "paper/printedtexts.h"
#include "paper/sheetcode.h"
#include "paper/sheetpainter.h"
#include "paper/teacherkey.h"
#include "paper/titleblock.h"
#include "paper/variantpages.h"
#include "testfile/wholefile.h"
#include "testfile/writer.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// Everything the pages draw from; they share it, so it lives as long as the last of them.
struct BookletStore
{
    LaidOutTest laidOut;
    PageSetup setup;
    // In printing order: each variant's blocks, followed by its hand-marked sheet if there is one,
    // and the teacher's key last. Machine-read sheets have no entry here.
    std::vector<std::vector<PaperBlock>> flows;
};

// What a machine-read sheet's code names: the test file as it is on disk, or as saving would
// write it when it is not there yet.
QString sheetDigest(const TTest &test)
{
    if (QFileInfo(test.TestPath).isFile())
        return testFileDigest(readWholeFile(test.TestPath));
    return testFileDigest(testFileBytes(test));
}

bool hasMachineSheets(const PaperOptions &options)
{
    // Gathering and layout both ask this, so the digest is there exactly when the sheets' codes
    // need it.
    return options.answerSheet && options.sheetKind == SheetKind::Machine;
}

QString pageOf(int page, int pages)
{
    return QStringLiteral("стр. %1 из %2").arg(page).arg(pages);
}

// The running line: the test's name on the left, cut short where it must, the part in the middle,
// the page on the right; then a rule.
void drawRunningHeader(QPainter &painter, const BookletStore &store, const QString &part,
                       const QString &page)
{
    const QFont &font = store.laidOut.fonts.running;
    const QRectF &area = store.setup.header;
    const TextPiece middle(part, font, area.width(), Qt::AlignHCenter);
    const TextPiece right(page, font, area.width(), Qt::AlignRight);
    const qreal nameWidth = area.width() / 2 - middle.naturalWidth() / 2 - dotsFromMillimetres(3);
    // Measured on the layout's own device, so that the width of the text and nameWidth are both in
    // layout dots.
    const TextPiece left(QFontMetricsF(font, &layoutDevice())
                             .elidedText(store.laidOut.test.TestName, Qt::ElideRight, nameWidth),
                         font, nameWidth);
    for (const TextPiece *piece : {&left, &middle, &right})
        piece->drawLine(painter, 0, area.left(), area.top());
    const qreal ruleY = area.top() + middle.height() + dotsFromMillimetres(1);
    painter.setPen(QPen(Qt::black, dotsFromMillimetres(0.2)));
    painter.drawLine(QPointF(area.left(), ruleY), QPointF(area.right(), ruleY));
}

using PageDrawing = std::function<void(QPainter &, const QString &page)>;

// The blocks must be those held in store: a flowed page only points at their rows, and the store
// captured with it is what keeps them alive.
std::vector<PageDrawing> flowedPages(const std::shared_ptr<const BookletStore> &store,
                                     const std::vector<PaperBlock> &blocks, const QString &part)
{
    std::vector<PageDrawing> pages;
    for (FlowedPage &flowed : flowIntoPages(blocks, store->setup.content.height())) {
        pages.push_back(
            [store, part, flowed = std::move(flowed)](QPainter &painter, const QString &page) {
                drawRunningHeader(painter, *store, part, page);
                const QRectF &content = store->setup.content;
                for (const PlacedRow &placed : flowed)
                    placed.row->draw(painter, content.left(), content.top() + placed.top);
            });
    }
    return pages;
}

std::vector<PageDrawing> machineSheetPages(const std::shared_ptr<const BookletStore> &store,
                                           const PaperVariant &variant, int number, SheetCode code)
{
    // One count for each question in the variant's printed order, so the sheet's rows follow the
    // paper and not the test file.
    std::vector<int> answerCounts;
    for (const PaperQuestion &printed : variant)
        answerCounts.push_back(int(printed.answers.size()));
    std::vector<PageDrawing> pages;
    for (const SheetPage &sheet : sheetPages(answerCounts)) {
        // code is this function's own copy; its page fields arrive as zeros and are set afresh for
        // each sheet before the code's text is made.
        code.page = sheet.page;
        code.pages = sheet.pages;
        // The caption stays empty for now, because it includes the page's place in the whole part,
        // known only in appendNumbered.
        const SheetWording wording{store->laidOut.test.TestName, {}, sheetCodeText(code)};
        pages.push_back([store, sheet, wording, number](QPainter &painter, const QString &page) {
            SheetWording worded = wording;
            // Two counts appear side by side: after three pages of questions, a single sheet reads
            // "стр. 4 из 4" and "лист 1 из 1".
            worded.caption = QStringLiteral("Бланк ответов · %1 · %2 · лист %3 из %4")
                                 .arg(variantCaption(number), page)
                                 .arg(sheet.page)
                                 .arg(sheet.pages);
            drawSheetPage(painter, store->setup.paperMillimetres, sheet, worded);
        });
    }
    return pages;
}

// Gives each page its place among its part's pages.
void appendNumbered(Booklet &booklet, const std::vector<PageDrawing> &pages)
{
    // The total is known only once all of a part's pages are collected, so the label is bound here
    // and not where the pages are made.
    const int count = int(pages.size());
    for (int k = 1; k <= count; ++k)
        booklet.pages.push_back([drawing = pages[std::size_t(k) - 1], page = pageOf(k, count)](
                                    QPainter &painter) { drawing(painter, page); });
}

} // namespace

PaperMaterials gatherPaperMaterials(const TTest &test, const PaperOptions &options)
{
    PaperMaterials materials{{}, options, {}, {}, {}, {}};
    // Goes before the pictures, so sentences about shortened texts come first in problems.
    materials.test = withPrintedTexts(test, materials.problems);
    // A count out of range is brought to the nearest bound: 0 prints one variant, 25 prints ten.
    const int count = std::clamp(options.variants, MinVariants, MaxVariants);
    materials.variants = makeVariants(test, count, options.shuffleNumber, options.asWritten);
    materials.pictures = loadPrintedPictures(test, materials.problems);
    // Takes the test as given, not materials.test, whose texts may have been cut for printing and
    // would no longer match the file.
    if (hasMachineSheets(options))
        materials.digest = sheetDigest(test);
    return materials;
}

Booklet layOutBooklet(const PaperMaterials &materials)
{
    const PaperOptions &options = materials.options;
    const std::vector<PaperVariant> &variants = materials.variants;
    const int count = int(variants.size());
    Booklet booklet;
    booklet.problems = materials.problems;
    const PageSetup setup = pageSetup(options.paper);
    booklet.paperMillimetres = setup.paperMillimetres;
    const PaperFonts fonts = paperFonts(options.largeFont);
    const qreal width = setup.content.width();
    const bool machineSheets = hasMachineSheets(options);

    // Blocks are built from the store's laidOut, not from a local one, so what their rows draw
    // from lasts as long as the pages.
    auto store = std::make_shared<BookletStore>(
        BookletStore{LaidOutTest{materials.test, fonts, width,
                                 layOutQuestions(materials.test, fonts, width), materials.pictures,
                                 layOutPositionMarks(int(materials.test.Questions.size()), fonts)},
                     setup,
                     {}});
    for (int v = 1; v <= count; ++v) {
        const PaperVariant &variant = variants[std::size_t(v) - 1];
        store->flows.push_back(variantBlocks(store->laidOut, variant, v));
        if (options.answerSheet && !machineSheets)
            store->flows.push_back(handSheetBlocks(store->laidOut, variant, v));
    }
    if (options.key)
        store->flows.push_back(teacherKeyBlocks(store->laidOut, variants, options));

    const std::shared_ptr<const BookletStore> shared = store;
    // Walks flows in the order they were pushed above, so both loops must test the same
    // conditions. Two variants with hand sheets and a key take 0 and 1, then 2 and 3, and leave 4
    // for the key.
    std::size_t flow = 0;
    for (int v = 1; v <= count; ++v) {
        const QString part = variantCaption(v);
        std::vector<PageDrawing> pages = flowedPages(shared, shared->flows[flow++], part);
        if (options.answerSheet) {
            // Only the hand-marked branch moves flow on, since machine sheets pushed nothing.
            std::vector<PageDrawing> sheet =
                machineSheets
                    ? machineSheetPages(shared, variants[std::size_t(v) - 1], v,
                                        SheetCode{materials.digest, v, options.shuffleNumber, 0, 0,
                                                  options.asWritten})
                    : flowedPages(shared, shared->flows[flow++], part);
            // Joined before numbering, so the sheet continues its variant's page count.
            pages.insert(pages.end(), sheet.begin(), sheet.end());
        }
        appendNumbered(booklet, pages);
    }
    if (options.key)
        appendNumbered(
            booklet, flowedPages(shared, shared->flows[flow], QStringLiteral("Ключ для учителя")));
    return booklet;
}

Booklet buildBooklet(const TTest &test, const PaperOptions &options)
{
    const PaperMaterials materials = gatherPaperMaterials(test, options);
    return layOutBooklet(materials);
}
