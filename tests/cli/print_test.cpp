/*
 * Runs the tool's print command on a six-question test and reads the resulting PDF back as text,
 * variants, keys and pages. Each case changes the options or the test file and then checks the
 * exit code, the messages and what reached the paper. Fixing the shuffle number makes a paper
 * repeatable, which is what lets two runs be compared. Refused runs are also checked for leaving
 * no PDF behind.
 */
#include "model/apperror.h"
#include "picture/questionpicture.h"
#include "testfile/writer.h"
#include "tests/cli/toolrun.h"
#include "tests/paper/paperreading.h"
#include "tests/paper/papertests.h"
#include "tests/paper/pdftext.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testfiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the tool said on standard error.
QString complaints(const ToolRun &run)
{
    return QString::fromUtf8(run.err);
}

// Gives each case its own folder with a freshly written test. A case that changes m_test must
// write it to TestPath again before printing, because the tool sees only the file.
class PrintCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        m_test = paperTest(6, false, m_dir.filePath(QStringLiteral("физика.tsf")));
        ASSERT_TRUE(writeBytes(m_test.TestPath, testFileBytes(m_test)));
    }

    QString pdfPath() const { return m_dir.filePath(QStringLiteral("физика.pdf")); }

    // Every call prints to the same pdfPath, so whatever is needed from one PDF must be read
    // before the next call replaces it.
    ToolRun print(const QStringList &options) const
    {
        return runTool(
            QStringList{QStringLiteral("print"), m_test.TestPath, QStringLiteral("-o"), pdfPath()} +
            options);
    }

    // Reads the file again on each call and so always describes the latest print.
    QStringList printedPages() const { return pdfPages(readBytes(pdfPath())); }

    QTemporaryDir m_dir;
    TTest m_test;
};

} // namespace

TEST_F(PrintCommand, writesTheVariantsAndNamesTheShuffleNumberItChose)
{
    const ToolRun run = print({QStringLiteral("--variants"), QStringLiteral("3")});
    EXPECT_EQ(complaints(run), QString());
    ASSERT_EQ(run.exitCode, 0);
    // Anchored at both ends, so the line with the number must be all of standard output. The
    // captured digits are passed back to the tool below.
    const QRegularExpressionMatch shuffleNumber =
        QRegularExpression(QStringLiteral("^Начальное число перемешивания: (\\d+)\n$"))
            .match(QString::fromUtf8(run.out));
    ASSERT_TRUE(shuffleNumber.hasMatch()) << run.out.toStdString();
    // Kept before the runs below overwrite the PDF, as the pages they must reproduce.
    const QStringList first = printedPages();
    const ReadPaper paper = readPaper(first);
    EXPECT_EQ(paper.variants.size(), 3u);
    EXPECT_EQ(paper.keys.size(), 3u);
    EXPECT_TRUE(first.join(u' ').contains(QStringLiteral("Бланк ответов")));

    // The shuffle number it named makes the same paper again, under either spelling, and prints
    // nothing more.
    for (const QString &option : {QStringLiteral("--shuffle"), QStringLiteral("--seed")}) {
        const ToolRun again = print(
            {QStringLiteral("--variants"), QStringLiteral("3"), option, shuffleNumber.captured(1)});
        EXPECT_EQ(again.exitCode, 0) << option.toStdString();
        EXPECT_EQ(again.out, QByteArray()) << option.toStdString();
        EXPECT_EQ(printedPages(), first) << option.toStdString();
    }
}

TEST_F(PrintCommand, keyAndSheetCanBeLeftOut)
{
    // Without --variants one variant is printed, which the last check relies on.
    ASSERT_EQ(print({QStringLiteral("--no-key"), QStringLiteral("--no-sheet"),
                     QStringLiteral("--shuffle"), QStringLiteral("5")})
                  .exitCode,
              0);
    const QString text = printedPages().join(u'\f');
    EXPECT_FALSE(text.contains(QStringLiteral("Ключ для учителя")));
    EXPECT_FALSE(text.contains(QStringLiteral("Бланк ответов")));
    EXPECT_EQ(readPaper(printedPages()).variants.size(), 1u);
}

TEST_F(PrintCommand, paperSizeAndLargeFontReachThePdf)
{
    // Thirty questions instead of six, so the text is long enough for a larger font to need more
    // pages.
    m_test = paperTest(30, false, m_test.TestPath);
    ASSERT_TRUE(writeBytes(m_test.TestPath, testFileBytes(m_test)));
    ASSERT_EQ(print({QStringLiteral("--paper"), QStringLiteral("Letter"),
                     QStringLiteral("--shuffle"), QStringLiteral("1")})
                  .exitCode,
              0);
    // Letter is 8.5 by 11 inches, at 72 points to the inch 612 by 792. The later run names no
    // paper and must come out as A4, 595 by 842.
    EXPECT_TRUE(readBytes(pdfPath()).contains("/MediaBox [0 0 612.000000 792.000000]"));
    // Counted now because the next print overwrites the file. A4 has slightly more area than
    // Letter, so the growth checked below is not owed to a smaller sheet.
    const qsizetype normalPages = printedPages().size();
    ASSERT_EQ(print({QStringLiteral("--large"), QStringLiteral("--shuffle"), QStringLiteral("1")})
                  .exitCode,
              0);
    EXPECT_TRUE(readBytes(pdfPath()).contains("/MediaBox [0 0 595.000000 842.000000]"));
    EXPECT_GT(printedPages().size(), normalPages);
}

// Shuffling is on, with number 5, yet the first variant must keep the questions in the order 1 to
// 6. The second variant is only counted.
TEST_F(PrintCommand, firstVariantAsWrittenAndSheetsMarkedByHandOnRequest)
{
    ASSERT_EQ(print({QStringLiteral("--as-written"), QStringLiteral("--hand-sheet"),
                     QStringLiteral("--variants"), QStringLiteral("2"), QStringLiteral("--shuffle"),
                     QStringLiteral("5")})
                  .exitCode,
              0);
    const ReadPaper paper = readPaper(printedPages());
    ASSERT_EQ(paper.variants.size(), 2u);
    std::vector<int> numbers;
    for (const ReadQuestion &q : paper.variants.front())
        numbers.push_back(q.number);
    EXPECT_EQ(numbers, std::vector<int>({1, 2, 3, 4, 5, 6}));
    // The sheet's title is still printed, but no page may be recognised as a sheet of the other
    // kind.
    EXPECT_TRUE(printedPages().join(u' ').contains(QStringLiteral("Бланк ответов")));
    EXPECT_TRUE(std::none_of(paper.pages.begin(), paper.pages.end(),
                             [](const ReadPage &page) { return page.sheet; }));
}

TEST_F(PrintCommand, missingPictureIsReportedAndTheQuestionPrintedWithoutIt)
{
    // The mark is set without storing any picture, so the tool looks for a file that is not there.
    m_test.question(2).HasImage = true;
    ASSERT_TRUE(writeBytes(m_test.TestPath, testFileBytes(m_test)));
    const ToolRun run = print({QStringLiteral("--shuffle"), QStringLiteral("3")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(complaints(run), m_test.TestPath +
                                   QStringLiteral(": Вопрос 2 напечатан без рисунка: нет файла ") +
                                   PicturePath(m_test.TestPath, 2) + u'\n');
    // All six questions are printed and the exit code stays 0: a lost picture is worth a message,
    // not a refusal.
    EXPECT_EQ(readPaper(printedPages()).variants.front().size(), 6u);
}

// Tells two failures apart: a file that cannot be opened gives 2, and one that opens but is too
// short to be a test gives 1. The PDF is looked for once at the end, which covers both runs.
TEST_F(PrintCommand, unreadableTestGivesItsMessageAndNoFile)
{
    const QString missing = m_dir.filePath(QStringLiteral("нет.tsf"));
    ToolRun run = runTool({QStringLiteral("print"), missing, QStringLiteral("-o"), pdfPath()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(complaints(run).startsWith(missing + QStringLiteral(": Cannot open file")))
        << run.err.toStdString();

    ASSERT_TRUE(writeBytes(m_test.TestPath, "[test]\r\nname=Короткий\r\n"));
    run = print({});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(complaints(run).startsWith(m_test.TestPath +
                                           QStringLiteral(": List index out of bounds (2) (")))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdfPath()));
}

TEST_F(PrintCommand, pdfThatCannotBeWrittenIsAUsageError)
{
    // The folder in this path is never created, so the PDF cannot be opened for writing although
    // the test itself is good.
    const QString nowhere = m_dir.filePath(QStringLiteral("нет/физика.pdf"));
    const ToolRun run =
        runTool({QStringLiteral("print"), m_test.TestPath, QStringLiteral("-o"), nowhere});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(complaints(run).startsWith(nowhere + QStringLiteral(": ") +
                                           Messages::cannotWriteOwnFile(nowhere)))
        << run.err.toStdString();
}

TEST_F(PrintCommand, wrongCommandLinesWriteNothing)
{
    const QString test = m_test.TestPath;
    const QString o = QStringLiteral("-o");
    // Each line breaks one rule: no output, no test, -o without a value, a variant count of 0, of
    // 11 or in words, a negative shuffle number, an unknown paper, an unknown option, and two
    // tests.
    const std::vector<QStringList> lines{
        {test},
        {o, pdfPath()},
        {test, o},
        {test, o, pdfPath(), QStringLiteral("--variants"), QStringLiteral("0")},
        {test, o, pdfPath(), QStringLiteral("--variants"), QStringLiteral("11")},
        {test, o, pdfPath(), QStringLiteral("--variants"), QStringLiteral("два")},
        {test, o, pdfPath(), QStringLiteral("--shuffle"), QStringLiteral("-1")},
        {test, o, pdfPath(), QStringLiteral("--paper"), QStringLiteral("A3")},
        {test, o, pdfPath(), QStringLiteral("--colour")},
        {test, test, o, pdfPath()},
    };
    for (const QStringList &line : lines) {
        const ToolRun run = runTool(QStringList{QStringLiteral("print")} + line);
        EXPECT_EQ(run.exitCode, 2) << line.join(u' ').toStdString();
        // The message begins with the tool's name rather than a file's path, which marks it as a
        // complaint about the command line.
        EXPECT_TRUE(complaints(run).startsWith(QStringLiteral("quorvex-tsf: ")))
            << run.err.toStdString();
        // Checked after every line, so a PDF left behind is blamed on the arguments that made it.
        EXPECT_FALSE(QFileInfo::exists(pdfPath())) << line.join(u' ').toStdString();
    }
}
