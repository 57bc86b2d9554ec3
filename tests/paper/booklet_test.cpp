#include "paper/booklet.h"
#include "paper/paperpictures.h"
#include "picture/questionpicture.h"
#include "tests/paper/papertests.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testfiles.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

PaperOptions options(int variants, bool sheet = false, bool key = true)
{
    PaperOptions o;
    o.variants = variants;
    o.shuffleNumber = 31;
    o.answerSheet = sheet;
    o.key = key;
    return o;
}

QString plainText(const TTest &test, const PaperOptions &o)
{
    return buildBooklet(test, o).document->toPlainText();
}

int pageBreaks(const QTextDocument &document)
{
    int breaks = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            ++breaks;
    }
    return breaks;
}

} // namespace

TEST(BookletTest, thePasswordIsNeverPrinted)
{
    const QString text = plainText(paperTest(12), options(3, true, true));
    EXPECT_FALSE(text.contains(QStringLiteral("секрет-пароль")));
    EXPECT_TRUE(text.contains(QStringLiteral("Контрольная по физике")));
    EXPECT_TRUE(text.contains(QStringLiteral("Физика")));
}

TEST(BookletTest, titleBlockHasLinesToFillIn)
{
    const QString text = plainText(paperTest(3), options(1));
    for (const char *field : {"Фамилия: ", "Имя: ", "Класс: ", "Дата: ", "Вариант №1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field;
}

TEST(BookletTest, aNewPageStartsEachVariantSheetAndTheKey)
{
    struct Case
    {
        int variants;
        bool sheet;
        bool key;
        int breaks;
    };
    for (const Case &c : {Case{1, false, false, 0}, Case{1, true, true, 2}, Case{4, false, true, 4},
                          Case{3, true, false, 5}, Case{10, true, true, 20}}) {
        const Booklet booklet = buildBooklet(paperTest(5), options(c.variants, c.sheet, c.key));
        EXPECT_EQ(pageBreaks(*booklet.document), c.breaks)
            << c.variants << ' ' << c.sheet << ' ' << c.key;
    }
}

TEST(BookletTest, variantCountIsKeptWithinOneToTen)
{
    EXPECT_EQ(plainText(paperTest(2), options(0)).count(QStringLiteral("Вариант №")), 2);
    EXPECT_EQ(plainText(paperTest(2), options(25)).count(QStringLiteral("Вариант №")), 20);
    EXPECT_TRUE(plainText(paperTest(2), options(25)).contains(QStringLiteral("Вариант №10")));
    EXPECT_FALSE(plainText(paperTest(2), options(25)).contains(QStringLiteral("Вариант №11")));
}

TEST(BookletTest, gradingScaleShowsBandsInCountsAndPercentages)
{
    TTest test = paperTest(20);
    test.Max2 = 9;
    test.Max3 = 13;
    test.Max4 = 17;
    const QString text = plainText(test, options(1));
    for (const char *row :
         {"от 0 до 9", "от 0 % до 45 %", "от 10 до 13", "от 50 % до 65 %", "от 14 до 17",
          "от 70 % до 85 %", "от 18 до 20", "от 90 % до 100 %", "Неудовлетворительно", "Отлично"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(row))) << row;
}

TEST(BookletTest, keyNamesTheShuffleNumberThatMadeTheVariants)
{
    PaperOptions o = options(2);
    o.shuffleNumber = 18446744073709551615u;
    EXPECT_TRUE(plainText(paperTest(4), o).contains(QStringLiteral("18446744073709551615")));
}

TEST(BookletTest, sheetHasARowPerQuestionAndShadesUnusedLetters)
{
    const TTest test = paperTest(7);
    const Booklet booklet = buildBooklet(test, options(1, true, false));
    EXPECT_TRUE(booklet.document->toPlainText().contains(QStringLiteral("Бланк ответов")));
    const QList<QTextFrame *> frames = booklet.document->rootFrame()->childFrames();
    ASSERT_EQ(frames.size(), 1);
    const auto *grid = qobject_cast<QTextTable *>(frames.front());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rows(), 8);
    ASSERT_EQ(grid->columns(), 7);
    for (int row = 1; row <= 7; ++row) {
        for (int column = 1; column <= MaxAnswers; ++column) {
            const bool shaded =
                grid->cellAt(row, column).format().background().style() != Qt::NoBrush;
            EXPECT_EQ(shaded, column > test.Questions[row - 1].ACount) << row << ' ' << column;
        }
    }
}

TEST(BookletTest, picturesAreLoadedOnceAndMissingOrBadOnesReported)
{
    QTemporaryDir folder;
    const QString testPath = folder.filePath(QStringLiteral("physics.tsf"));
    TTest test = paperTest(4, false, testPath);
    for (TQuestion &q : test.Questions)
        q.HasImage = true;
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    storeQuestionPicture(testPath, 1, picture);
    // Question 2 has no file; question 3's file is no bitmap; question 4's is an empty file.
    ASSERT_TRUE(writeBytes(PicturePath(testPath, 3), "not a bitmap at all"));
    ASSERT_TRUE(writeBytes(PicturePath(testPath, 4), {}));

    const Booklet booklet = buildBooklet(test, options(3));
    EXPECT_EQ(booklet.problems,
              QStringList({QStringLiteral("Вопрос 2 напечатан без рисунка: нет файла ") +
                               PicturePath(testPath, 2),
                           QStringLiteral("Вопрос 3 напечатан без рисунка: Bitmap image is not "
                                          "valid")}));
    const QVariant loaded =
        booklet.document->resource(QTextDocument::ImageResource, pictureName(1));
    EXPECT_EQ(loaded.value<QImage>().size(), picture.size());
    EXPECT_FALSE(
        booklet.document->resource(QTextDocument::ImageResource, pictureName(3)).isValid());
    // Every variant still prints every question, pictured or not.
    EXPECT_EQ(booklet.document->toPlainText().count(QStringLiteral("Вопрос 3")), 3);
    // One picture for each of the three variants of question 1.
    EXPECT_EQ(booklet.document->toPlainText().count(QChar::ObjectReplacementCharacter), 3);
}

TEST(BookletTest, picturesOfQuestionsWithoutTheMarkAreLeftOut)
{
    QTemporaryDir folder;
    const QString testPath = folder.filePath(QStringLiteral("physics.tsf"));
    const TTest test = paperTest(2, false, testPath);
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    storeQuestionPicture(testPath, 1, picture);
    const Booklet booklet = buildBooklet(test, options(1));
    EXPECT_TRUE(booklet.problems.isEmpty());
    EXPECT_FALSE(booklet.document->toPlainText().contains(QChar::ObjectReplacementCharacter));
}
