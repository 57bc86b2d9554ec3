/*
 * Checks the answer sheet from its code text to its printed marks. The code is written and read
 * back, the layout is worked out for several question counts and searched for overlaps, and drawn
 * pages are rendered from PDF and measured. The drawing test joins these parts: it takes a page
 * from sheetPages, draws it through sheetPdf, compares the image with that same page and reads the
 * QR code back. Layout positions are millimetres within the frame, which sheetOriginOnPage places
 * on the paper.
 */
#include "paper/pagesetup.h"
#include "paper/sheetcode.h"
#include "paper/sheetlayout.h"
#include "paper/sheetpainter.h"
#include "tests/paper/pdfraster.h"
#include "tests/paper/sheetmeasure.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

// Digest, variant 2, the number 2024, and page 1 of 4, in the order the text gives them.
const SheetCode SampleCode{QStringLiteral("9f86d081884c7d65"), 2, 2024, 1, 4};

TEST(SheetCode, textReadsBackAsTheSameCode)
{
    // Sits on the upper limits: variant 10, the greatest 64-bit number and the last page. The
    // refusal test goes one step past each.
    const SheetCode largest{QStringLiteral("0123456789abcdef"), 10, 18446744073709551615ULL, 4, 4};
    SheetCode asWritten = SampleCode;
    asWritten.firstAsWritten = true;
    for (const SheetCode &code : {SampleCode, largest, asWritten})
        EXPECT_EQ(parseSheetCode(sheetCodeText(code)), code) << sheetCodeText(code).toStdString();
    // The exact text is pinned too, since a round trip would still succeed if writer and reader
    // changed their format together.
    EXPECT_EQ(sheetCodeText(SampleCode), QStringLiteral("QVX1 9f86d081884c7d65 2 2024 1 4"));
}

TEST(SheetCode, refusesTextsThisProgramDoesNotPrint)
{
    // Apart from the empty one, each is the accepted text with a single fault, so a text let
    // through points to the rule that was lost.
    const char *const texts[] = {
        "QVX2 9f86d081884c7d65 2 2024 1 4",                 // another tag
        "QVX1 9F86D081884C7D65 2 2024 1 4",                 // upper-case digest
        "QVX1 9f86d081884c7d6 2 2024 1 4",                  // 15 digits
        "QVX1 9f86d081884c7d65 0 2024 1 4",                 // no variant 0
        "QVX1 9f86d081884c7d65 11 2024 1 4",                // beyond the most variants
        "QVX1 9f86d081884c7d65 2 18446744073709551616 1 4", // beyond 64 bits
        "QVX1 9f86d081884c7d65 2 2024 0 4",                 // no page 0
        "QVX1 9f86d081884c7d65 2 2024 5 4",                 // page past the count
        "QVX1 9f86d081884c7d65 2 2024 1",                   // a field missing
        "QVX1 9f86d081884c7d65 2 2024 1 4 7",               // a field too many
        "QVX1 9f86d081884c7d65 2 2024 1 4 W",               // the order mark in upper case
        " QVX1 9f86d081884c7d65 2 2024 1 4",                // stray space
        "QVX1 9f86d081884c7d65 2 -1 1 4",
        "",
    };
    for (const char *text : texts)
        EXPECT_FALSE(parseSheetCode(QString::fromUtf8(text))) << text;
}

TEST(SheetCode, digestIsTheStartOfTheFilesSha256)
{
    // SHA-256 of "test" is 9f86d081884c7d659a2feaa0c55ad015...
    EXPECT_EQ(testFileDigest("test"), QStringLiteral("9f86d081884c7d65"));
}

// Counts cycle through 2, 3, 4, 5, 6, so neighbouring questions differ and a misplaced one shows:
// question 7 has 2 + 6 % 5 = 3 answers.
std::vector<int> answerCounts(int questions)
{
    std::vector<int> counts;
    for (int i = 0; i < questions; ++i)
        counts.push_back(2 + i % 5);
    return counts;
}

TEST(SheetLayout, questionsRunOnAcrossPagesInOrder)
{
    // A test without questions still gets one page, and 63 questions fill a page: the 64th opens a
    // second.
    const struct
    {
        int questions;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {63, 1}, {64, 2}, {200, 4}};
    for (const auto &c : cases) {
        const std::vector<SheetPage> pages = sheetPages(answerCounts(c.questions));
        ASSERT_EQ(int(pages.size()), c.pages) << c.questions;
        EXPECT_EQ(sheetPageCount(c.questions), c.pages);
        // Runs on across page breaks, so a gap, a repeat or a restart at 1 fails, and its final
        // value shows that no question was dropped.
        int position = 0;
        for (const SheetPage &page : pages) {
            EXPECT_EQ(page.pages, c.pages);
            for (const SheetQuestion &q : page.questions) {
                EXPECT_EQ(q.position, ++position);
                EXPECT_EQ(q.answers, 2 + (position - 1) % 5);
            }
        }
        EXPECT_EQ(position, c.questions);
    }
}

// Failures name areas by index in this order: 0 to 6 are the single fields, then come the journal
// boxes, the letter heads and the questions.
std::vector<QRectF> everyArea(const SheetPage &page)
{
    std::vector<QRectF> areas{page.qrCode,      page.title,        page.surname,     page.name,
                              page.schoolClass, page.journalTitle, page.instructions};
    for (const auto &column : page.journal)
        areas.insert(areas.end(), column.begin(), column.end());
    for (const auto &heads : page.letterHeads)
        areas.insert(areas.end(), heads.begin(), heads.end());
    for (const SheetQuestion &q : page.questions) {
        areas.push_back(q.numberArea);
        areas.insert(areas.end(), q.boxes.begin(), q.boxes.end());
    }
    return areas;
}

TEST(SheetLayout, nothingOverlapsAndAllStaysInsideTheMarks)
{
    const SheetPage page = sheetPages(answerCounts(sheet::QuestionsPerPage)).front();
    const qreal half = sheet::CornerMarkSide / 2;
    std::vector<QRectF> areas = everyArea(page);
    // The corner marks may reach half their side beyond this frame, so the bounds are widened by
    // that much below.
    const QRectF frame(0, 0, sheet::FrameWidth, sheet::FrameHeight);
    for (const QPointF &centre : page.cornerMarks)
        areas.push_back(QRectF(centre - QPointF(half, half), centre + QPointF(half, half)));
    for (std::size_t i = 0; i < areas.size(); ++i) {
        EXPECT_TRUE(frame.adjusted(-half, -half, half, half).contains(areas[i])) << i;
        // Starting after i tries each pair once. Rectangles that merely share an edge do not
        // intersect for QRectF, so adjoining boxes pass.
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            EXPECT_FALSE(areas[i].intersects(areas[j])) << i << " and " << j;
    }
}

TEST(SheetLayout, frameLeavesAtLeastFifteenMillimetresOnEveryPaper)
{
    // A4 is the narrower paper and Letter the shorter, so between them they test the tightest
    // width and the tightest height.
    for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter}) {
        const QSizeF paper = QPageSize(id).size(QPageSize::Millimeter);
        const QPointF origin = sheetOriginOnPage(paper);
        const qreal half = sheet::CornerMarkSide / 2;
        EXPECT_GE(origin.x() - half, 15) << id;
        EXPECT_GE(origin.y() - half, 15) << id;
        // Twice the origin plus the frame gives the whole paper only when the frame is centred.
        EXPECT_NEAR(origin.x() * 2 + sheet::FrameWidth, paper.width(), 1e-9);
        EXPECT_NEAR(origin.y() * 2 + sheet::FrameHeight, paper.height(), 1e-9);
    }
}

// A sheet page drawn alone on a page of paper.
QByteArray sheetPdf(QPageSize::PageSizeId paper, const SheetPage &page, const QString &code)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(int(LayoutDotsPerInch));
    writer.setPageSize(QPageSize(paper));
    // With no margins the painter starts at the paper's corner, the point from which the page is
    // measured later.
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    drawSheetPage(painter, QPageSize(paper).size(QPageSize::Millimeter), page,
                  {QStringLiteral("Контрольная"), QStringLiteral("Бланк ответов"), code});
    // Ending the painter completes the PDF in the buffer; bytes taken earlier would lack its
    // closing part.
    painter.end();
    return bytes;
}

class DrawnSheet : public testing::TestWithParam<QPageSize::PageSizeId>
{
};

TEST_P(DrawnSheet, marksBoxesAndCodeAreWhereTheLayoutSays)
{
    const QSizeF paper = QPageSize(GetParam()).size(QPageSize::Millimeter);
    // Index 1 is the second page, so positions must also hold where numbering does not start at 1.
    const SheetPage page = sheetPages(answerCounts(100))[1];
    const QString code = sheetCodeText(SampleCode);
    const QImage image = renderedPage(sheetPdf(GetParam(), page, code), 1, MeasuredDpi);
    ASSERT_FALSE(image.isNull());
    // At 200 dots an inch a millimetre is about 7.87 dots, so A4's 210 mm should come out near
    // 1654 dots.
    EXPECT_NEAR(image.width() / (MeasuredDpi / 25.4), paper.width(), 1);
    expectDrawnAsLaidOut(image, paper, page);
    EXPECT_EQ(decodedQrCode(image), code);
}

INSTANTIATE_TEST_SUITE_P(Paper, DrawnSheet, testing::Values(QPageSize::A4, QPageSize::Letter));

} // namespace
