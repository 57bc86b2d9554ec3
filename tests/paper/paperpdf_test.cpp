/*
 * Prints made-up tests to PDF and checks the result as text, as rendered images and as raw PDF
 * bytes. For the text checks a test and its PaperOptions go through gatherPaperMaterials and
 * renderPdf to pdfPages, and readPaper turns the page strings back into variants, keys and page
 * labels. Question and answer texts carry their own numbers, so a shuffled page can be compared
 * with the test it was made from. Checks of sheets, margins and paper size draw a page to an image
 * instead. The tests share only the small helpers at the top, and those that need files make them
 * in a temporary folder of their own.
 */
#include "model/apperror.h"
#include "paper/answerletters.h"
#include "paper/booklet.h"
#include "paper/pagesetup.h"
#include "paper/paperpdf.h"
#include "paper/pdfjoin.h"
#include "paper/printedtexts.h"
#include "paper/sheetcode.h"
#include "paper/sheetlayout.h"
#include "paper/variants.h"
#include "picture/questionpicture.h"
#include "testfile/writer.h"
#include "tests/paper/paperreading.h"
#include "tests/paper/papertests.h"
#include "tests/paper/pdfraster.h"
#include "tests/paper/pdftext.h"
#include "tests/paper/sheetmeasure.h"
#include "tests/support/residentmemory.h"
#include "tests/support/testfiles.h"

#include <QFileInfo>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

// One row of the parameterised test. The last two members have defaults, so a row that leaves them
// out is printed in the ordinary font on A4.
struct PrintCase
{
    int questions;
    int variants;
    quint64 shuffleNumber;
    bool byOrder;
    bool large = false;
    PaperSize paper = PaperSize::A4;
};

// GoogleTest prints a failing parameter with this operator. It has to stand in the same namespace
// as PrintCase, or argument-dependent lookup would not find it.
std::ostream &operator<<(std::ostream &os, const PrintCase &c)
{
    return os << c.questions << " questions, " << c.variants << " variants, shuffle number "
              << c.shuffleNumber << (c.byOrder ? ", in order" : "") << (c.large ? ", large" : "")
              << (c.paper == PaperSize::Letter ? ", Letter" : "");
}

// Turns off the answer sheets but not the variants: they are printed too, followed by the key,
// which stays at its default. A test that wants sheets or no key changes the returned options.
PaperOptions keyOnly(int variants, quint64 shuffleNumber)
{
    PaperOptions options;
    options.variants = variants;
    options.shuffleNumber = shuffleNumber;
    options.answerSheet = false;
    return options;
}

// Drawn as the tool and the window's "Сохранить в PDF…" draw it: in parts, on threads, joined.
// Three threads join files even on a machine of one core.
QByteArray printedPdf(const TTest &test, const PaperOptions &options)
{
    return renderPdf(gatherPaperMaterials(test, options), 3);
}

// Gives one string for each page, so the string at index i is page i + 1 of the document.
QStringList printedPages(const TTest &test, const PaperOptions &options)
{
    return pdfPages(printedPdf(test, options));
}

// QString::count counts overlapping matches too.
int matches(const QRegularExpression &pattern, const QString &text)
{
    int count = 0;
    // The call to next() in the loop's last clause is what moves the iterator on; without it
    // hasNext() would stay true for good.
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

// Needs no state of its own; it only ties PrintCase to the TEST_P below, which gets its row from
// GetParam().
class PrintedPaperTest : public testing::TestWithParam<PrintCase>
{
};

} // namespace

// Checks the chain from print back to data: each question read is looked up by the number in its
// text, its letters are turned back into answer numbers, and the key's letters must lead to the
// answers that the test itself holds as correct.
TEST_P(PrintedPaperTest, variantsHoldEveryQuestionWholeAndTheKeyPointsAtTheCorrectAnswers)
{
    const PrintCase c = GetParam();
    const TTest test = paperTest(c.questions, c.byOrder);
    PaperOptions options = keyOnly(c.variants, c.shuffleNumber);
    options.largeFont = c.large;
    options.paper = c.paper;
    const QStringList pages = printedPages(test, options);
    const ReadPaper paper = readPaper(pages);
    // These are ASSERTs because the loop below indexes both lists by variant; a short list must
    // end the test before it is read past its end.
    ASSERT_EQ(paper.variants.size(), std::size_t(c.variants));
    ASSERT_EQ(paper.keys.size(), std::size_t(c.variants));
    EXPECT_TRUE(pages.join(u' ').contains(QString::number(c.shuffleNumber)));

    // Keeps the question order of each variant, so that after the loop the number of different
    // orders can be counted.
    std::set<std::vector<int>> orders;
    for (int v = 0; v < c.variants; ++v) {
        const std::vector<ReadQuestion> &questions = paper.variants[v];
        ASSERT_EQ(questions.size(), std::size_t(c.questions)) << "variant " << v + 1;
        ASSERT_EQ(paper.keys[v].size(), std::size_t(c.questions)) << "variant " << v + 1;
        std::vector<int> numbers;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const ReadQuestion &read = questions[i];
            // The number read counts from 1, the Questions list from 0.
            const TQuestion &q = test.Questions[read.number - 1];
            EXPECT_EQ(read.position, int(i) + 1);
            numbers.push_back(read.number);
            // The answers printed are the question's own, each once, lettered in order, and on
            // the page of the question's text.
            QStringList letters;
            // A set, so an answer printed twice shows as a missing one: with four answers, the
            // numbers 1, 2, 2, 4 leave three members, not ACount.
            std::set<int> printed;
            for (int k = 1; k <= q.ACount; ++k)
                letters << answerLetter(k);
            EXPECT_EQ(read.letters, letters) << "question " << read.number;
            for (const int page : read.answerPages)
                EXPECT_EQ(page, read.page) << "question " << read.number << " is split";
            std::set<int> marked;
            for (auto it = read.answers.begin(); it != read.answers.end(); ++it) {
                EXPECT_EQ(it->first, read.number);
                printed.insert(it->second);
            }
            EXPECT_EQ(int(printed.size()), q.ACount) << "question " << read.number;
            // The key is looked up by printed position i, not by question number. If it gives "б"
            // and "б" stands beside "Ответ 7.4" on the page, 4 goes into marked.
            for (const QString &letter : paper.keys[v][i]) {
                ASSERT_TRUE(read.answers.contains(letter)) << letter.toStdString();
                marked.insert(read.answers[letter].second);
            }
            const QList<int> correct = correctAnswers(q);
            // Compared as sets, because shuffled answers put the key's letters in another order
            // than the test's own list of correct answers.
            EXPECT_EQ(marked, std::set<int>(correct.begin(), correct.end()))
                << "variant " << v + 1 << ", question " << read.number;
        }
        std::vector<int> inOrder(numbers.size());
        std::iota(inOrder.begin(), inOrder.end(), 1);
        // Holds both ways: a test kept in order must read 1, 2, 3 and so on, and a shuffled one
        // must not come out in that order in any variant. A single question has just one order, so
        // it counts as in order either way.
        EXPECT_EQ(numbers == inOrder, c.byOrder || c.questions == 1) << "variant " << v + 1;
        orders.insert(numbers);
        // Sorting comes after the order has been compared and stored; done earlier, it would make
        // all variants look alike. Once sorted, the numbers equal 1 to n only if no question is
        // missing or repeated.
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, inOrder) << "variant " << v + 1;
    }
    // Few questions have too few orders to demand different ones: three give 6, fewer than the ten
    // variants a paper can have, while four already give 24.
    if (!c.byOrder && c.questions > 3) {
        EXPECT_EQ(orders.size(), std::size_t(c.variants));
    }
}

// The rows run from a single question to ten variants of thirty. One shuffle number lies 58 below
// the largest quint64, so a number cut to a signed or shorter type on its way to the page would
// show.
INSTANTIATE_TEST_SUITE_P(ShuffleNumbersAndCounts, PrintedPaperTest,
                         testing::Values(PrintCase{1, 1, 0, false}, PrintCase{6, 3, 42, false},
                                         PrintCase{12, 2, 7, true}, PrintCase{25, 4, 99, false},
                                         PrintCase{30, 10, 18446744073709551557u, false},
                                         PrintCase{40, 5, 3, true},
                                         PrintCase{30, 2, 11, false, true, PaperSize::Letter}));

// Walks the pages once, in order, and checks that each part numbers its pages from 1 without a gap
// up to the total it prints, and that the parts follow one another without one being left out.
TEST(PaperPdfTest, everyPageNamesItsPartAndItsPlaceAmongThePartsPages)
{
    const struct
    {
        const char *what;
        bool large;
        PaperSize paper;
        bool sheet;
        SheetKind kind;
    } cases[] = {
        {"A4 with machine sheets", false, PaperSize::A4, true, SheetKind::Machine},
        {"large Letter with machine sheets", true, PaperSize::Letter, true, SheetKind::Machine},
        {"hand-marked sheets", false, PaperSize::A4, true, SheetKind::Hand},
        {"no sheets", true, PaperSize::A4, false, SheetKind::Machine},
    };
    for (const auto &c : cases) {
        PaperOptions options = keyOnly(3, 8);
        options.answerSheet = c.sheet;
        options.sheetKind = c.kind;
        options.largeFont = c.large;
        options.paper = c.paper;
        const ReadPaper paper = readPaper(printedPages(paperTest(70), options));
        // Parts in order: variants 1 to 3, then the key (shown as part 4).
        int part = 1;
        // expectedPage is the number the next page of the current part should carry; partPages is
        // the total that the last page read has printed.
        int expectedPage = 1;
        int partPages = 0;
        for (std::size_t i = 0; i < paper.pages.size(); ++i) {
            const ReadPage &page = paper.pages[i];
            // The key's pages carry variant 0, so they are told by their flag and numbered after
            // the three variants. A page with neither gives 0 and stops the test.
            const int thisPart = page.key ? 4 : page.variant;
            ASSERT_GT(thisPart, 0) << c.what << ": page " << i + 1 << " names no part";
            if (thisPart != part) {
                // Runs when a part has just ended. expectedPage is then one past its last page:
                // after a part of five pages it is 6, which must be the printed total 5 plus 1.
                EXPECT_EQ(expectedPage, partPages + 1) << c.what << ": part " << part;
                EXPECT_EQ(thisPart, part + 1) << c.what;
                part = thisPart;
                expectedPage = 1;
            }
            // GoogleTest evaluates the argument once, so the increment inside the macro moves the
            // count on by exactly one page.
            EXPECT_EQ(page.page, expectedPage++) << c.what << ": page " << i + 1;
            partPages = page.pages;
            // The machine sheets of 70 questions must be the last two pages of a variant and not
            // its first. In a part of five pages, 4 + 1 and 5 + 1 reach 5, but 3 + 1 does not.
            EXPECT_EQ(page.sheet, c.sheet && c.kind == SheetKind::Machine && page.page > 1 &&
                                      page.page + 1 >= page.pages && !page.key)
                << c.what << ": page " << i + 1;
        }
        EXPECT_EQ(part, 4) << c.what;
        // No page follows the last part to trigger the check inside the loop, so its total is
        // compared here.
        EXPECT_EQ(expectedPage, partPages + 1) << c.what;
    }
}

// Questions left at their defaults are the hard case, since only the shuffling of answers can vary
// their letters. The largest number of variants is tried with shuffle numbers from both ends of
// the quint64 range.
TEST(PaperPdfTest, noVariantsKeyOfDefaultQuestionsIsAllOneLetter)
{
    for (const quint64 shuffleNumber : {0ULL, 1ULL, 2024ULL, 18446744073709551615ULL}) {
        const ReadPaper paper =
            readPaper(printedPages(freshTest(20, {}), keyOnly(MaxVariants, shuffleNumber)));
        ASSERT_EQ(paper.keys.size(), std::size_t(MaxVariants));
        for (std::size_t v = 0; v < paper.keys.size(); ++v) {
            // An entry with several letters is joined into one string, so the set counts different
            // entries. A size of 1 would mean that the same answer fits every question.
            std::set<QString> letters;
            for (const QStringList &entry : paper.keys[v])
                letters.insert(entry.join(u','));
            EXPECT_GT(letters.size(), 1u) << "variant " << v + 1 << ", shuffle " << shuffleNumber;
        }
    }
}

// With asWritten the first variant must keep both questions and answers in the test's order: the
// answer printed beside a letter has to be the one whose own number gives that letter.
TEST(PaperPdfTest, asWrittenKeepsTheFirstVariantAndTheOthersOfTheSameNumber)
{
    PaperOptions options = keyOnly(3, 99);
    options.asWritten = true;
    const ReadPaper paper = readPaper(printedPages(paperTest(20), options));
    ASSERT_EQ(paper.variants.size(), 3u);
    for (std::size_t i = 0; i < paper.variants[0].size(); ++i) {
        EXPECT_EQ(paper.variants[0][i].number, int(i) + 1);
        for (const auto &[letter, answer] : paper.variants[0][i].answers.asKeyValueRange())
            EXPECT_EQ(letter, answerLetter(answer.second));
    }
    // The later variants take the shuffles that the first would have taken otherwise.
    const std::vector<PaperVariant> shuffled = makeVariants(paperTest(20), 2, 99);
    // The printed list is one ahead of the shuffled one: variant 2, at index 1, is compared with
    // shuffled[0], and variant 3 with shuffled[1].
    for (std::size_t v = 1; v < 3; ++v) {
        for (std::size_t i = 0; i < paper.variants[v].size(); ++i)
            EXPECT_EQ(paper.variants[v][i].number, shuffled[v - 1][i].number);
    }
}

TEST(PaperPdfTest, headerFieldsAndKeyEntriesStayOnOneLineAtEverySize)
{
    // An entry's number; "(вопросов: 60)" of the scale's title is none.
    static const QRegularExpression entryStart(QStringLiteral("(?<!: )\\b\\d+\\)"));
    // The word boundary keeps a match from starting inside a number; without it the "0)" of "60)"
    // would pass the lookbehind. The letter or dash must follow on the same line, so an entry
    // broken after "12)" counts for entryStart but not here.
    static const QRegularExpression wholeEntry(QStringLiteral("(?<!: )\\b\\d+\\) (?:[а-е]|—)"));
    for (const bool large : {false, true}) {
        PaperOptions options = keyOnly(4, 5);
        options.largeFont = large;
        options.paper = PaperSize::Letter;
        const QStringList pages = printedPages(paperTest(60), options);
        int fieldLines = 0;
        for (const QString &page : pages) {
            for (const QString &line : page.split(u'\n')) {
                if (line.contains(QStringLiteral("Фамилия:"))) {
                    EXPECT_TRUE(line.contains(QStringLiteral("Имя:"))) << line.toStdString();
                    ++fieldLines;
                }
                if (line.contains(QStringLiteral("Класс:"))) {
                    EXPECT_TRUE(line.contains(QStringLiteral("Дата:"))) << line.toStdString();
                }
                EXPECT_EQ(matches(entryStart, line), matches(wholeEntry, line))
                    << line.toStdString();
            }
        }
        // One line with the name fields for each of the four variants. Without this count the
        // checks above would pass on a paper that had lost the fields altogether.
        EXPECT_EQ(fieldLines, 4) << large;
    }
}

// Measures the first page as an image: the smallest rectangle around all dark dots is found, and
// its distance from the edges is turned into millimetres. The large font is used on both paper
// sizes.
TEST(PaperPdfTest, textKeepsWithinMarginsOfFifteenToTwentyMillimetres)
{
    for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        PaperOptions options = keyOnly(1, 3);
        options.paper = paper;
        options.largeFont = true;
        const QImage page = renderedPage(printedPdf(paperTest(8), options), 1, MeasuredDpi);
        ASSERT_FALSE(page.isNull());
        // Starts as a null rectangle, which uniting ignores, so the first dark dot becomes the
        // whole rectangle and later ones widen it. Dots lighter than middle grey are not counted
        // as ink.
        QRect ink;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // An inch is 25.4 mm, so this is dots per millimetre; dividing by it turns a distance in
        // dots into millimetres.
        const qreal perMm = MeasuredDpi / 25.4;
        EXPECT_GE(ink.left() / perMm, 15);
        EXPECT_LE(ink.left() / perMm, 20);
        EXPECT_GE((page.width() - ink.right()) / perMm, 15);
        EXPECT_LE((page.width() - ink.right()) / perMm, 20);
        EXPECT_GE(ink.top() / perMm, 14.5);
        EXPECT_LE(ink.top() / perMm, 20);
    }
}

// Reads the sheets back from rendered pages: the QR code must name this file, variant and shuffle
// number, and the marks and boxes must lie where sheetPages puts them for the same numbers of
// answers.
TEST(PaperPdfTest, sheetsCarryTheirCodeAndTheirMarksAndBoxesWhereTheLayoutSays)
{
    QTemporaryDir folder;
    TTest test = paperTest(70, false, folder.filePath(QStringLiteral("physics.tsf")));
    const QByteArray file = testFileBytes(test);
    // The bytes are kept as well as written, because the digest in the sheet's code is compared
    // below with the hash of exactly these bytes.
    ASSERT_TRUE(writeBytes(test.TestPath, file));
    for (const PaperSize size : {PaperSize::A4, PaperSize::Letter}) {
        PaperOptions options = keyOnly(2, 31337);
        options.answerSheet = true;
        options.key = false;
        options.paper = size;
        const QByteArray pdf = printedPdf(test, options);
        const ReadPaper paper = readPaper(pdfPages(pdf));
        // Made with the same test, count and shuffle number as the printed paper, so it gives the
        // questions in their printed order and with them the number of answers in each row of a
        // sheet.
        const std::vector<PaperVariant> variants = makeVariants(test, 2, 31337);
        int checked = 0;
        for (std::size_t i = 0; i < paper.pages.size(); ++i) {
            if (!paper.pages[i].sheet)
                continue;
            const int variant = paper.pages[i].variant;
            const QImage image = renderedPage(pdf, int(i) + 1, MeasuredDpi);
            const std::optional<SheetCode> code = parseSheetCode(decodedQrCode(image));
            // An ASSERT, because the lines below read through code and must not run when nothing
            // could be decoded.
            ASSERT_TRUE(code) << "page " << i + 1;
            EXPECT_EQ(code->digest, QString::fromLatin1(sha256(file).left(16)));
            EXPECT_EQ(code->variant, variant);
            EXPECT_EQ(code->shuffleNumber, 31337u);
            EXPECT_EQ(code->pages, 2);
            std::vector<int> answerCounts;
            for (const PaperQuestion &q : variants[std::size_t(variant) - 1])
                answerCounts.push_back(int(q.answers.size()));
            // The first two sheet pages belong to one variant, and together they are its whole
            // sheet. The count begins anew for each paper size, so both sizes are measured.
            if (++checked <= 2) // one whole sheet is enough to measure
                expectDrawnAsLaidOut(image, pageSetup(size).paperMillimetres,
                                     sheetPages(answerCounts)[std::size_t(code->page) - 1]);
        }
        // Two variants with two sheet pages each. This also fails when no sheet page was
        // recognised and the loop skipped them all.
        EXPECT_EQ(checked, 4);
    }
}

TEST(PaperPdfTest, eachPictureIsEmbeddedOnceForAllVariants)
{
    QTemporaryDir folder;
    TTest test = paperTest(3, false, folder.filePath(QStringLiteral("physics.tsf")));
    // The two pictures differ in colour, so they are different images and cannot rightly be
    // embedded as one.
    for (const auto &[n, colour] : {std::pair{1, Qt::darkCyan}, std::pair{3, Qt::darkYellow}}) {
        QImage picture(300, 150, QImage::Format_RGB32);
        picture.fill(colour);
        test.question(n).HasImage = true;
        storeQuestionPicture(test.TestPath, n, picture);
    }
    const QStringList objects = drawnPictureObjects(printedPdf(test, keyOnly(4, 2)));
    // Two pictures in each of four variants are drawn 8 times, but these drawings may name only 2
    // different objects.
    EXPECT_EQ(objects.size(), 8);
    EXPECT_EQ(std::set<QString>(objects.begin(), objects.end()).size(), 2u);
}

// The window's preview draws the booklet in one thread; the saved PDF is drawn in parts on threads
// and joined. Both must give the same pages, pictures embedded once and fonts told apart.
TEST(PaperPdfTest, pdfDrawnOnThreadsHasThePagesDrawnInOne)
{
    QTemporaryDir folder;
    TTest test = paperTest(12, false, folder.filePath(QStringLiteral("physics.tsf")));
    ASSERT_TRUE(writeBytes(test.TestPath, testFileBytes(test)));
    for (const auto &[n, colour] : {std::pair{2, Qt::darkMagenta}, std::pair{7, Qt::darkGreen}}) {
        QImage picture(200, 120, QImage::Format_RGB32);
        picture.fill(colour);
        test.question(n).HasImage = true;
        storeQuestionPicture(test.TestPath, n, picture);
    }
    for (const SheetKind kind : {SheetKind::Machine, SheetKind::Hand}) {
        PaperOptions options = keyOnly(5, 77);
        options.answerSheet = true;
        options.sheetKind = kind;
        // The booklet drawn in one go is the measure for every thread count below. It is made anew
        // for each kind of sheet, as the kind changes the pages.
        const QStringList drawnInOne =
            pdfPages(renderPdf(buildBooklet(test, options), test.TestName));
        const PaperMaterials materials = gatherPaperMaterials(test, options);
        // One thread must give the same pages as many, and 16 are more than the five variants and
        // the key together.
        for (const int threads : {1, 2, 5, 16}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, sheet kind " << int(kind));
            const QByteArray pdf = renderPdf(materials, threads);
            EXPECT_EQ(pdfPages(pdf), drawnInOne);
            const QStringList objects = drawnPictureObjects(pdf);
            EXPECT_EQ(objects.size(), 10);
            EXPECT_EQ(std::set<QString>(objects.begin(), objects.end()).size(), 2u);
            // A multiset keeps repeats and a set drops them, so equal sizes mean that no tag
            // occurs twice. The tags AAAAAA, AAAAAA, BBBBBB would give 3 against 2.
            std::multiset<QString> subsets;
            const QRegularExpression fontName(QStringLiteral("/FontName /([A-Z]{6})\\+"));
            // Latin-1 turns each byte into one character, so the binary parts of the file cannot
            // upset the search for font names.
            for (auto it = fontName.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
                subsets.insert(it.next().captured(1));
            // Makes sure that fonts were found at all; with none, the comparison below would hold
            // of itself.
            EXPECT_GE(subsets.size(), 3u);
            EXPECT_EQ(std::set<QString>(subsets.begin(), subsets.end()).size(), subsets.size());
        }
    }
}

TEST(PaperPdfTest, joiningRefusesAPartThatIsNotASoundPdf)
{
    const TTest test = paperTest(3);
    const QByteArray part = renderPdf(buildBooklet(test, keyOnly(1, 9)), test.TestName);
    // Shows first that the part is sound and can be joined, even with itself, so a refusal below
    // comes from the damage done to it.
    ASSERT_EQ(pdfPages(joinPdfFiles({part, part})).size(), 2 * pdfPages(part).size());
    QByteArray tableMoved = part;
    // sizeof counts the closing null of the literal, which makes 10, the same as the nine letters
    // and the line break. The index therefore falls on the first digit of the table's offset.
    const qsizetype table = tableMoved.lastIndexOf("startxref\n") + qsizetype(sizeof "startxref");
    // Replaces one digit by another, so the file keeps its length and only the offset becomes
    // false: 1234 turns into 2234, and 2234 into 1234.
    tableMoved[table] = tableMoved[table] == '1' ? '2' : '1';
    const std::vector<std::pair<const char *, std::vector<QByteArray>>> cases = {
        {"no part", {}},
        {"not a PDF", {part, QByteArray("Вопрос 1")}},
        {"cut short", {part, part.left(part.size() / 2)}},
        {"cross-reference table not where the file says", {tableMoved, part}},
    };
    for (const auto &[what, parts] : cases) {
        SCOPED_TRACE(what);
        try {
            // A correct refusal leaves the try block here. ADD_FAILURE is reached only when the
            // damaged parts were joined without an error.
            joinPdfFiles(parts);
            ADD_FAILURE() << "joined";
        } catch (const AppError &error) {
            EXPECT_EQ(error.kind(), AppError::Kind::BadFormat);
        }
    }
}

// Threads draw runs of pages in whatever order they take them; the joiner puts each run where it
// is appended, from the part that holds it.
TEST(PaperPdfTest, joinerPutsEachRunOfPagesWhereItIsAppended)
{
    const TTest test = paperTest(20);
    std::vector<std::unique_ptr<PdfPart>> parts;
    std::vector<QStringList> pages;
    // Two shuffle numbers give the parts different texts, so a page taken from the wrong part is
    // noticed.
    for (const quint64 shuffleNumber : {9u, 10u}) {
        const QByteArray file =
            renderPdf(buildBooklet(test, keyOnly(3, shuffleNumber)), test.TestName);
        pages.push_back(pdfPages(file));
        // The second argument is the number of parts held before this one is added: 0 for the
        // first and 1 for the second.
        parts.push_back(std::make_unique<PdfPart>(file, int(parts.size())));
    }
    const int count = int(pages[0].size());
    ASSERT_GE(count, 4);
    ASSERT_EQ(parts[0]->pageCount(), count);
    PdfJoiner joiner;
    // The arguments are the first page, counted from 0, and how many pages to take: 1, 2 takes the
    // part's second and third page. The four calls go back and forth between the parts and within
    // them, so neither order can be relied on.
    joiner.append(*parts[1], 1, 2);
    joiner.append(*parts[0], 0, 2);
    joiner.append(*parts[1], 0, 1);
    joiner.append(*parts[0], 2, count - 2);
    const QStringList expected =
        QStringList{pages[1][1], pages[1][2], pages[0][0], pages[0][1], pages[1][0]} +
        pages[0].mid(2);
    EXPECT_EQ(pdfPages(joiner.written()), expected);

    // The three runs begin before the first page, end one page past the last (count - 1 + 2 is
    // count + 1), or take a negative number of pages. Each gets a fresh joiner, so one refusal
    // cannot affect the next.
    for (const auto &[first, taken] : {std::pair{-1, 1}, {count - 1, 2}, {0, -1}}) {
        SCOPED_TRACE(testing::Message() << "pages from " << first << ", " << taken);
        PdfJoiner refusing;
        try {
            refusing.append(*parts[0], first, taken);
            ADD_FAILURE() << "appended";
        } catch (const AppError &error) {
            EXPECT_EQ(error.kind(), AppError::Kind::BadFormat);
        }
    }
}

TEST(PaperPdfTest, keyShowsTheShuffleNumberAndTheGradingScaleButNeverThePassword)
{
    TTest test = paperTest(20);
    // Of 20 questions these limits give the percentages expected below: 9 is 45 % and the next
    // grade starts at 10, which is 50 %; 13 is 65 %, 14 is 70 %, 17 is 85 % and 18 is 90 %.
    test.Max2 = 9;
    test.Max3 = 13;
    test.Max4 = 17;
    // simplified() turns every run of spaces, line breaks and form feeds into one space, so a
    // phrase is found even where the layout has broken or spread it.
    const QString text =
        printedPages(test, keyOnly(2, 18446744073709551615u)).join(u'\f').simplified();
    for (const char *expected :
         {"18446744073709551615", "от 0 до 9", "от 0 % до 45 %", "от 10 до 13", "от 50 % до 65 %",
          "от 14 до 17", "от 70 % до 85 %", "от 18 до 20", "от 90 % до 100 %",
          "Неудовлетворительно", "Отлично", "(выберите все верные ответы)", "Физика"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("секрет-пароль")));
}

// A count out of range is moved to the nearest limit rather than refused: 0 prints one variant and
// 25 prints ten.
TEST(PaperPdfTest, variantCountIsKeptWithinOneToTen)
{
    EXPECT_EQ(readPaper(printedPages(paperTest(2), keyOnly(0, 1))).variants.size(), 1u);
    EXPECT_EQ(readPaper(printedPages(paperTest(2), keyOnly(25, 1))).variants.size(), 10u);
}

// Compares the text of all pages, answer sheets included, so a paper can be printed again from its
// shuffle number alone as long as the test and the other options stay the same.
TEST(PaperPdfTest, sameShuffleNumberGivesTheSameTextAndAnotherShuffleNumberAnother)
{
    const TTest test = paperTest(15);
    PaperOptions options = keyOnly(3, 555);
    options.answerSheet = true;
    const QStringList first = printedPages(test, options);
    EXPECT_EQ(printedPages(test, options), first);
    options.shuffleNumber = 556;
    EXPECT_NE(printedPages(test, options), first);
}

TEST(PaperPdfTest, paperSizeAndLargeFontShapeThePages)
{
    const TTest test = paperTest(20);
    PaperOptions options = keyOnly(1, 1);
    // At 72 dots per inch a page is as many dots wide and high as it is points.
    EXPECT_EQ(renderedPage(printedPdf(test, options), 1, 72).size(), QSize(595, 842));
    // Letter is 8.5 by 11 inches, which at 72 points to the inch is 612 by 792. A4, 210 by 297 mm,
    // comes to 595 by 842 when rounded.
    options.paper = PaperSize::Letter;
    EXPECT_EQ(renderedPage(printedPdf(test, options), 1, 72).size(), QSize(612, 792));
    PaperOptions large = keyOnly(1, 1);
    large.largeFont = true;
    EXPECT_GT(printedPages(test, large).size(), printedPages(test, keyOnly(1, 1)).size());
}

TEST(PaperPdfTest, savedFileIsThePdfAndAFailedSaveLeavesNoFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paper.pdf"));
    const QStringList problems = savePaperPdf(paperTest(3), keyOnly(2, 4), path);
    EXPECT_TRUE(problems.isEmpty());
    const QByteArray pdf = readBytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(readPaper(pdfPages(pdf)).variants.size(), 2u);

    // The folder "missing" is never made, so the file cannot be opened for writing. The error must
    // name the path and give the reason separately.
    const QString nowhere = folder.filePath(QStringLiteral("missing/paper.pdf"));
    try {
        savePaperPdf(paperTest(3), keyOnly(1, 4), nowhere);
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), Messages::cannotWriteOwnFile(nowhere));
        EXPECT_EQ(error.cause(), QStringLiteral("Папка не существует"));
    }
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// Laying out a text of millions of characters took Qt seconds and gigabytes, and a single word
// that long vanished from the page without a word; the paper prints the start of such a text and
// says so, and the other texts as they are.
TEST(PaperPdfTest, textTooLongToPrintIsCutWhereSaidAndNamed)
{
    TTest test = paperTest(3);
    const QString word = QStringLiteral("abc ");
    // The word has 4 characters, so it is repeated 2,500,000 times and the text is exactly
    // 10,000,000 characters long.
    test.question(2).QText = word.repeated(10'000'000 / word.size());
    // One character over the limit is the shortest text that must be cut. Index 1 is the answer
    // that the message calls number 2.
    test.question(3).Answers[1] = QString(LongestPrintedText + 1, u'ж');
    test.question(3).Answers[5] = QString(LongestPrintedText * 2, u'ж'); // not in use
    // Resetting the peak after the long texts are built leaves them in the starting figure, so the
    // difference shows what gathering and drawing add. The limit below is 256 MiB, counted in KiB.
    const qint64 before = resetPeakResidentKiB();
    const PaperMaterials materials = gatherPaperMaterials(test, keyOnly(1, 4));
    const QByteArray pdf = renderPdf(materials, 3);
    EXPECT_LT(peakResidentKiB() - before, 256 * 1024);

    // The numbers' groups stand apart by a space that does not break.
    const QString said = materials.problems.join(u'\n').replace(QChar(0xA0), u' ');
    EXPECT_EQ(said, QStringLiteral("Вопрос 2, текст: напечатаны только первые 100 000 знаков из "
                                   "10 000 000 — более длинный текст бумажный тест не печатает\n"
                                   "Вопрос 3, ответ 2: напечатаны только первые 100 000 знаков из "
                                   "100 001 — более длинный текст бумажный тест не печатает"));

    const QString text = pdfPages(pdf).join(u'\n');
    // The first 100,000 characters hold 25,000 words of 4. The next line also proves that the
    // unused answer is not printed, as its letters would add to the count.
    EXPECT_EQ(text.count(QStringLiteral("abc")), LongestPrintedText / word.size());
    EXPECT_EQ(text.count(u'ж'), LongestPrintedText);
    // One ellipsis for each of the two cut texts and none for those printed whole.
    EXPECT_EQ(text.count(QChar(0x2026)), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Ответ 3.1")));
}

// Every thread drawing the PDF lays the whole test out: 200 long texts took gigabytes. A test
// whose texts print more than the paper takes is refused before anything is laid out or written.
TEST(PaperPdfTest, testTooLargeToPrintIsRefusedAndNoFileWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paper.pdf"));
    // With the limits named in the message this makes 2,000,000 / 100,000 + 1 = 21 questions, the
    // fewest whose cut texts exceed the total by themselves.
    TTest test = paperTest(MostPrintedLetters / LongestPrintedText + 1);
    // Each text counts as what prints of it: its first 100,000 characters and the ellipsis.
    for (TQuestion &q : test.Questions)
        q.QText = QString(LongestPrintedText * 3, u'ж');
    const qint64 before = resetPeakResidentKiB();
    try {
        savePaperPdf(test, keyOnly(2, 4), path);
        ADD_FAILURE() << "printed";
    } catch (const AppError &error) {
        // The 21 question texts count 100,001 each with their ellipsis, 2,100,021 in all; the
        // other 819 characters come from the remaining texts. Non-breaking spaces between groups
        // of digits are made plain before comparing.
        EXPECT_EQ(QString(error.message()).replace(QChar(0xA0), u' '),
                  QStringLiteral("Тест слишком велик для печати: его тексты дают 2 100 840 знаков "
                                 "на бумаге (текст длиннее 100 000 знаков считается за 100 000), а "
                                 "бумажный тест печатает не больше 2 000 000"));
    }
    // 64 MiB leaves no room for laying out so much text, so this fails if the refusal comes only
    // after that work has begun.
    EXPECT_LT(peakResidentKiB() - before, 64 * 1024);
    EXPECT_FALSE(QFileInfo::exists(path));
}
