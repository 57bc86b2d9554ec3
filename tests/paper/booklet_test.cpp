/*
 * Checks how a printed booklet is put together: how blocks of rows are spread over pages, and how
 * question pictures are loaded at the size they are printed. The page tests pass blocks to
 * flowIntoPages and compare just the row heights on each page. The picture tests write files into
 * a temporary folder, mark questions as having a picture, and call loadPrintedPictures, which
 * returns one entry per question and adds to a list of problems. File names derive from the test's
 * path, so files must be stored under the same path that the test carries.
 */
#include "paper/pageflow.h"
#include "paper/paperpictures.h"
#include "picture/questionpicture.h"
#include "tests/paper/papertests.h"
#include "tests/support/bitmaps.h"
#include "tests/support/residentmemory.h"
#include "tests/support/testfiles.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

PaperBlock blockOf(std::vector<qreal> heights, qreal spaceAbove = 0, bool startsPage = false)
{
    PaperBlock block;
    block.spaceAbove = spaceAbove;
    block.startsPage = startsPage;
    for (const qreal h : heights)
        block.rows.push_back({h, {}});
    return block;
}

// Each page as the heights of its rows; a row's top follows from the rows before it.
std::vector<std::vector<qreal>> pageHeights(const std::vector<PaperBlock> &blocks, qreal page)
{
    // A page without rows still gets an entry, which is how an empty booklet shows up as one empty
    // page.
    std::vector<std::vector<qreal>> heights;
    for (const FlowedPage &flowed : flowIntoPages(blocks, page)) {
        heights.emplace_back();
        for (const PlacedRow &placed : flowed) {
            // A row must end within its page; the small allowance absorbs rounding in the sums of
            // heights.
            EXPECT_LE(placed.top + placed.row->height, page + 1e-9);
            heights.back().push_back(placed.row->height);
        }
    }
    return heights;
}

} // namespace

TEST(PageFlowTest, blocksStayWholeUnlessTallerThanAPage)
{
    using Pages = std::vector<std::vector<qreal>>;
    // The page is 100 high. The first case needs 30 + 30 + 10 + 20 = 90 and fits. In the second,
    // 60 + 5 + 40 = 105 does not, so both rows of the later block move together. A block of
    // exactly 100 fits only because its space above is dropped at the top. The block of 150 starts
    // a new page even though its first row would have fitted under the 40.
    const struct
    {
        const char *what;
        std::vector<PaperBlock> blocks;
        Pages pages;
    } cases[] = {
        {"both fit", {blockOf({30, 30}), blockOf({20}, 10)}, Pages{{30, 30, 20}}},
        {"the second moves whole", {blockOf({60}), blockOf({20, 20}, 5)}, Pages{{60}, {20, 20}}},
        {"space above is dropped at a page's top",
         {blockOf({90}), blockOf({100}, 10)},
         Pages{{90}, {100}}},
        {"space above counts within a page", {blockOf({50}), blockOf({45}, 10)}, Pages{{50}, {45}}},
        {"a block taller than a page starts one and then runs on",
         {blockOf({40}), blockOf({50, 50, 50}, 5)},
         Pages{{40}, {50, 50}, {50}}},
        {"a block may ask for a page of its own",
         {blockOf({10}), blockOf({10}, 0, true), blockOf({10}, 0, true)},
         Pages{{10}, {10}, {10}}},
        {"nothing at all is one empty page", {}, Pages{{}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pageHeights(c.blocks, 100), c.pages) << c.what;
}

TEST(PrintedPictureTest, picturesShrinkToTheirPrintedSizeAsTheyAreRead)
{
    QTemporaryDir folder;
    const QString testPath = folder.filePath(QStringLiteral("physics.tsf"));
    const struct
    {
        QSize points;
        QSizeF millimetres; // 96 points to the inch, no side over 230 points
        // For 4000 by 2000 the printed size is 230 by 115 points; 230 / 96 * 300 = 718.75 gives
        // 719, and 115 / 96 * 300 gives 359. Smaller pictures keep their own points and are not
        // enlarged.
        QSize kept;         // at most 300 to the inch of the printed size
    } cases[] = {
        {{96, 48}, {25.4, 12.7}, {96, 48}},
        {{230, 115}, {230 / 96.0 * 25.4, 115 / 96.0 * 25.4}, {230, 115}},
        {{4000, 2000}, {230 / 96.0 * 25.4, 115 / 96.0 * 25.4}, {719, 359}},
        {{1000, 5000}, {46 / 96.0 * 25.4, 230 / 96.0 * 25.4}, {144, 719}},
    };
    TTest test = paperTest(int(std::size(cases)), false, testPath);
    for (int n = 1; n <= int(std::size(cases)); ++n) {
        test.question(n).HasImage = true;
        QImage picture(cases[n - 1].points, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        storeQuestionPicture(testPath, n, picture);
    }
    QStringList problems;
    const std::vector<PrintedPicture> pictures = loadPrintedPictures(test, problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // One entry for each question, so a picture is found by its question's number less one.
    ASSERT_EQ(pictures.size(), std::size(cases));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_NEAR(pictures[i].millimetres.width(), cases[i].millimetres.width(), 0.01) << i;
        EXPECT_NEAR(pictures[i].millimetres.height(), cases[i].millimetres.height(), 0.01) << i;
        // One point of difference is allowed for the rounding of the scaled size.
        EXPECT_NEAR(pictures[i].image.width(), cases[i].kept.width(), 1) << i;
        EXPECT_NEAR(pictures[i].image.height(), cases[i].kept.height(), 1) << i;
    }
}

TEST(PrintedPictureTest, missingOrBadPicturesAreNamedAndUnmarkedOnesLeftOut)
{
    QTemporaryDir folder;
    const QString testPath = folder.filePath(QStringLiteral("physics.tsf"));
    TTest test = paperTest(5, false, testPath);
    for (qint32 n = 1; n <= 4; ++n)
        test.question(n).HasImage = true;
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    storeQuestionPicture(testPath, 1, picture);
    // Question 2 has no file; question 3's file is no bitmap; question 4's is an empty file;
    // question 5 has a file but does not announce a picture.
    ASSERT_TRUE(writeBytes(PicturePath(testPath, 3), "not a bitmap at all"));
    ASSERT_TRUE(writeBytes(PicturePath(testPath, 4), {}));
    storeQuestionPicture(testPath, 5, picture);

    QStringList problems;
    const std::vector<PrintedPicture> pictures = loadPrintedPictures(test, problems);
    // Just two problems: the empty file of question 4 leaves the question without a picture and
    // without a message, and question 5 is passed over because it announces none.
    EXPECT_EQ(problems,
              QStringList({QStringLiteral("Вопрос 2 напечатан без рисунка: нет файла ") +
                               PicturePath(testPath, 2),
                           QStringLiteral("Вопрос 3 напечатан без рисунка: Bitmap image is not "
                                          "valid")}));
    // Questions without a picture keep their place with a null image, so the numbering does not
    // shift.
    ASSERT_EQ(pictures.size(), 5u);
    // At its printed width this picture could keep up to 719 points, so its 300 are left as they
    // are.
    EXPECT_EQ(pictures[0].image.size(), picture.size());
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_TRUE(pictures[i].image.isNull()) << i + 1;
}

// A picture of few colours decodes to one byte a point; smoothing it down to its printed size
// converted it all to four bytes a point first, 1.3 GB for a 1 MB file of 16384 points square.
TEST(PrintedPictureTest, hugePictureOfFewColoursShrinksWithoutAFullColourCopy)
{
    QTemporaryDir folder;
    TTest test = paperTest(1, false, folder.filePath(QStringLiteral("physics.tsf")));
    test.question(1).HasImage = true;
    ASSERT_TRUE(writeBytes(PicturePath(test.TestPath, 1), runLengthBitmap(16384)));
    // Taken after the bitmap has been written, so building it does not count.
    const qint64 before = resetPeakResidentKiB();
    QStringList problems;
    const std::vector<PrintedPicture> pictures = loadPrintedPictures(test, problems);
    // 16384 squared is 268,435,456 points: 256 MiB at one byte each but 1 GiB at four. The bound
    // of 512 MiB lies between, so a full colour copy would exceed it.
    EXPECT_LT(peakResidentKiB() - before, 512 * 1024);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    ASSERT_EQ(pictures.size(), 1u);
    const QImage &kept = pictures[0].image;
    EXPECT_EQ(kept.size(), QSize(719, 719));
    // The runs fill the left half of every row, white after them.
    EXPECT_EQ(kept.pixelColor(719 * 3 / 4, 300), QColor(Qt::white));
    // Smoothing may blend neighbouring runs, so the point is only required not to be white.
    EXPECT_NE(kept.pixelColor(16, 300), QColor(Qt::white)); // the second run, black
}
