#include "model/apperror.h"
#include "testfile/reader.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "testfile/writer.h"
#include "tests/core/openedlines.h"
#include "tests/support/corefixtures.h"

#include <QTemporaryDir>

class ReaderTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    QString path = dir.filePath(QStringLiteral("t.tsf"));
    FileLines opened;
    TTest test;
    QStringList entries;

    void load(const QByteArray &bytes)
    {
        ASSERT_TRUE(writeBytes(path, bytes));
        opened = LoadTestLines(path);
    }

    // As the main window does: the count as it stands, then the table from the file.
    void readQuestions(qint32 count)
    {
        test.QCount = count;
        test.allocateQuestions();
        ReadQuestions(opened, test, [this](const QString &entry) { entries.append(entry); });
    }

    static QByteArray oneQuestionFile()
    {
        return readBytes(testDataPath(QStringLiteral("one-question.tsf")));
    }
};

TEST_F(ReaderTest, readsTheOneQuestionFilePlainOrScrambled)
{
    for (const char *name : {"one-question.tsf", "one-question-scrambled.tsf"}) {
        entries.clear();
        load(readBytes(testDataPath(QString::fromLatin1(name))));
        // Both files must open to the same plain lines, so nothing after this point depends on how
        // the file was stored.
        ASSERT_EQ(opened, splitLines(oneQuestionFile())) << name;
        EXPECT_EQ(HeaderValue(opened, 1), QStringLiteral("Новый тест"));
        EXPECT_EQ(HeaderValue(opened, 13), QStringLiteral("Отлично"));
        readQuestions(1);
        // The default question holds six answer texts but the file stores two, so the question
        // read is compared with readBack of it and not with the question itself.
        EXPECT_EQ(test.question(1), readBack(defaultQuestion(1)));
        EXPECT_EQ(entries, QStringList{QStringLiteral("Вопрос 1")});
    }
}

TEST_F(ReaderTest, rewritingWhatWasReadReproducesTheFile)
{
    TTest written = freshTest(3, path);
    written.TestDesc = QStringLiteral("a\r\nb");
    written.question(2).QText = QStringLiteral("a\r\nb\r\nc");
    written.question(3).ACount = 6;
    written.question(3).ARight = QStringLiteral("2;5;");
    written.question(3).HasImage = true;
    written.question(3).Time = -5;
    SaveTestFile(written);
    const QByteArray saved = readBytes(path);

    opened = LoadTestLines(path);
    // The copy supplies the header values that this test does not read back; the description and
    // the questions are taken from the file.
    TTest reread = written;
    reread.TestDesc = HeaderValue(opened, 4);
    reread.allocateQuestions();
    ReadQuestions(opened, reread, [](const QString &) {});
    EXPECT_EQ(reread.TestDesc, written.TestDesc);
    for (qint32 n = 1; n <= 3; ++n)
        EXPECT_EQ(reread.question(n), readBack(written.question(n)));
    // Saving what was read must give the same bytes, so line breaks, a negative time and a key
    // with several marks all have to survive the round trip.
    SaveTestFile(reread);
    EXPECT_EQ(readBytes(path), saved);
}

TEST(LineValueTest, takesEverythingAfterTheFirstEquals)
{
    EXPECT_EQ(LineValue("ans1=a=b"), QStringLiteral("a=b"));
    EXPECT_EQ(LineValue("pass="), QString());
    // A line without an equals sign is returned whole.
    EXPECT_EQ(LineValue("[q1]"), QStringLiteral("[q1]"));
    // Only the first equals sign separates. The byte CF is the letter П in Windows-1251.
    EXPECT_EQ(LineValue("k==\xcf"), QStringLiteral("=П"));
}

TEST_F(ReaderTest, barsTurnBackIntoLineBreaksFromTheLeft)
{
    QByteArrayList lines = splitLines(oneQuestionFile());
    // Of four bars the first three become one line break and the fourth stays a bar. Taken from
    // the right, the bar would come before the break.
    lines[4] = "desc=a||||b";
    lines[20] = "qtext_=a||||b|||";
    load(joinLines(lines));
    EXPECT_EQ(HeaderValue(opened, 4), QStringLiteral("a\r\n|b"));
    readQuestions(1);
    EXPECT_EQ(test.question(1).QText, QStringLiteral("a\r\n|b\r\n"));
}

TEST_F(ReaderTest, stopsAtTheCountEvenWhenMoreBlocksFollow)
{
    TTest three = freshTest(3, path);
    SaveTestFile(three);
    opened = LoadTestLines(path);
    // The count passed in sets the limit, not the number of blocks in the file, so the third block
    // is never reported.
    readQuestions(2);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Вопрос 1"), QStringLiteral("Вопрос 2")}));
    EXPECT_EQ(test.question(1), readBack(three.question(1)));
    EXPECT_EQ(test.question(2), readBack(three.question(2)));
}

TEST_F(ReaderTest, stopsWhenExactlyOneLineFollowsABlock)
{
    // The next block would start at 14 + 7 + 2 = 23, which is now the last line. A lone line there
    // ends the reading quietly and leaves the other questions blank.
    load(oneQuestionFile() + "[q2]\r\n");
    readQuestions(3);
    EXPECT_EQ(entries, QStringList{QStringLiteral("Вопрос 1")});
    EXPECT_EQ(test.question(2), TQuestion{});
    EXPECT_EQ(test.question(3), TQuestion{});
}

TEST_F(ReaderTest, raisedCountEndsAtIndex24KeepingWhatWasRead)
{
    load(oneQuestionFile());
    EXPECT_APP_ERROR(readQuestions(2), QStringLiteral("List index out of bounds (24)"));
    EXPECT_EQ(entries, QStringList{QStringLiteral("Вопрос 1")});
    EXPECT_EQ(test.question(1), readBack(defaultQuestion(1)));
    EXPECT_EQ(test.question(2), TQuestion{});
}

TEST_F(ReaderTest, badIntegerKeepsTheValuesAlreadyTaken)
{
    QByteArrayList lines = splitLines(oneQuestionFile());
    // The time comes after the index, the count and the key but before the text. The first values
    // are therefore kept, the text stays empty, and the question is not reported.
    lines[18] = "time__=1 0";
    load(joinLines(lines));
    EXPECT_APP_ERROR(readQuestions(1), QStringLiteral("'1 0' is not a valid integer value"));
    EXPECT_EQ(test.question(1).Index, 1);
    EXPECT_EQ(test.question(1).ARight, QStringLiteral("1;"));
    EXPECT_TRUE(test.question(1).QText.isEmpty());
    EXPECT_TRUE(entries.isEmpty());
}

TEST_F(ReaderTest, moreThanSixAnswersKeepsSixAndStepsOverTheRest)
{
    QByteArrayList lines = splitLines(oneQuestionFile()).mid(0, 21);
    lines[6] = "qcnt=2";
    lines[16] = "acount=8";
    for (int k = 1; k <= 8; ++k)
        lines.append("ans" + QByteArray::number(k) + "=a" + QByteArray::number(k));
    // A second copy of the same block follows the eight answers, so its index is 1 again and it
    // must equal default question 1.
    const QByteArrayList second = splitLines(oneQuestionFile()).mid(14);
    load(joinLines(lines + second));
    readQuestions(2);
    // The stored count is cut to 6, yet the step to the next block uses the 8 in the file: 14 + 7
    // + 8 = 29, where the second block starts. Stepping by 6 would land on the line of answer 7.
    EXPECT_EQ(test.question(1).ACount, 6);
    EXPECT_EQ(test.question(1).Answers[5], QStringLiteral("a6"));
    EXPECT_EQ(test.question(2), readBack(defaultQuestion(1)));
}

TEST_F(ReaderTest, extremeAnswerCountsEndInTheBoundsError)
{
    struct Case
    {
        const char *acount;
        // Needs 64 bits: 14 + 2147483647 + 7 + 1 is 2147483669, beyond a 32-bit integer. For -25
        // the same sum gives -3.
        qint64 index;
    };
    // The first question carries six answer lines, so only the walk to the next block fails.
    for (const Case &c : {Case{"2147483647", 14 + 2147483647ll + 7 + 1},
                          Case{"-2147483648", 14 - 2147483648ll + 7 + 1}, Case{"-25", -3}}) {
        QByteArrayList lines = splitLines(oneQuestionFile());
        lines[16] = QByteArray("acount=") + c.acount;
        for (int k = 3; k <= 6; ++k)
            lines.append("ans" + QByteArray::number(k) + "=x");
        SCOPED_TRACE(c.acount);
        entries.clear();
        load(joinLines(lines));
        EXPECT_APP_ERROR(readQuestions(200), Messages::listIndexOutOfBounds(c.index));
        // The first question is complete and reported before the step to the next block fails.
        EXPECT_EQ(entries, QStringList{QStringLiteral("Вопрос 1")});
    }
}

// An answer count of -7 keeps the walk on the same block, so every question reads the same
// lines; each is decoded once and its text shared, or a long text would cost its size 200 times.
// What the questions then hold may outgrow the file by 16 MiB of text at most, or every output
// of the test would grow with it: 200 readings of a 990 KB line are refused.
TEST_F(ReaderTest, blockReadByEveryQuestionSharesOneTextUpToALimit)
{
    struct Case
    {
        qsizetype textSize;
        bool refused;
    };
    // 200 readings of 80 KiB make 16,384,000 characters, just under 16 MiB (16,777,216), so the
    // smaller text is read whole.
    for (const Case c : {Case{80 * 1024, false}, Case{990 * 1024, true}}) {
        const QByteArray longText(c.textSize, 'x');
        QByteArrayList lines = splitLines(oneQuestionFile()).mid(0, 21);
        lines[6] = "qcnt=200";
        lines[16] = "acount=-7";
        lines[20] = "qtext_=" + longText + "|||y";
        for (const bool scrambled : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.textSize << (scrambled ? " scrambled" : ""));
            // The copy is scrambled, so the plain lines stay as they are for the next round.
            QByteArrayList stored = lines;
            if (scrambled)
                scrambleLines(stored);
            entries.clear();
            load(joinLines(stored));
            if (c.refused) {
                try {
                    readQuestions(200);
                    ADD_FAILURE() << "read whole";
                } catch (const AppError &error) {
                    EXPECT_EQ(error.kind(), AppError::Kind::BadFormat);
                    EXPECT_TRUE(error.message().contains(QStringLiteral("16 МБ")))
                        << error.message().toStdString();
                }
                // Seventeen readings of 1,013,760 characters already exceed 16 MiB, so the refusal
                // has to come before the twentieth.
                EXPECT_LT(entries.size(), 20);
                continue;
            }
            readQuestions(200);
            ASSERT_EQ(entries.size(), 200);
            const QString &first = test.question(1).QText;
            EXPECT_EQ(first, QString::fromLatin1(longText) + QStringLiteral("\r\ny"));
            for (qint32 n = 2; n <= 200; ++n) {
                // Equal addresses prove that the questions share one buffer; comparing the texts
                // would also pass for 200 separate copies.
                EXPECT_EQ(test.question(n).QText.constData(), first.constData()) << n;
                EXPECT_EQ(test.question(n).ACount, -7);
            }
        }
    }
}

TEST_F(ReaderTest, blankLineAfterTheMarkShiftsEveryValue)
{
    QByteArrayList lines = splitLines(oneQuestionFile());
    // Header values are found by their position and not by their key, so one extra line moves each
    // of them down by one.
    lines.insert(1, QByteArray());
    load(joinLines(lines));
    EXPECT_EQ(HeaderValue(opened, 1), QString());
    EXPECT_EQ(HeaderValue(opened, 2), QStringLiteral("Новый тест"));
}

TEST_F(ReaderTest, missingFileIsReported)
{
    const QString missing = dir.filePath(QStringLiteral("missing.tsf"));
    EXPECT_APP_ERROR(
        LoadTestLines(missing),
        QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
}

TEST_F(ReaderTest, emptyFileEndsInIndexZero)
{
    ASSERT_TRUE(writeBytes(path, QByteArray()));
    EXPECT_APP_ERROR(LoadTestLines(path), QStringLiteral("List index out of bounds (0)"));
}

TEST_F(ReaderTest, shortHeaderEndsInTheBoundsError)
{
    // Loading needs only the first line. A header that is too short shows up when a missing value
    // is asked for.
    load("[test]\r\nname=x\r\n");
    EXPECT_EQ(HeaderValue(opened, 1), QStringLiteral("x"));
    EXPECT_APP_ERROR(HeaderValue(opened, 2), QStringLiteral("List index out of bounds (2)"));
}
