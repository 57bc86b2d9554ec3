/*
 * Saves tests into a temporary folder and compares the file with expected bytes or decoded lines.
 * WriterTest supplies the path and the reading back; FailedSave first saves a one-question file,
 * then checks that a failing save left it alone. Failures come from unusable text or paths, or
 * from FileCommitSteps subclasses passed to the save, which refuse one step and hand the others to
 * the real code.
 */
#include "authoring/savetest.h"
#include "model/apperror.h"
#include "testfile/ansitext.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "testfile/writer.h"
#include "tests/support/corefixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Splits the raw bytes before decoding, so a line's index here is its line in the file, counted
// from 0.
QStringList textLines(const QByteArray &bytes)
{
    QStringList lines;
    for (const QByteArray &line : splitLines(bytes))
        lines.append(decodeAnsi(line));
    return lines;
}

} // namespace

class WriterTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    // Built from dir, so dir must stay declared above it.
    QString path = dir.filePath(QStringLiteral("test.tsf"));

    // Reads back from test.TestPath, the place the save itself writes to, so the test must have
    // been built with path.
    QStringList savedLines(const TTest &test)
    {
        SaveTestFile(test);
        return textLines(readBytes(test.TestPath));
    }
};

TEST_F(WriterTest, writesTheOneQuestionTestByteForByte)
{
    SaveTestFile(freshTest(1, path));
    EXPECT_EQ(readBytes(path), readBytes(testDataPath(QStringLiteral("one-question.tsf"))));
}

// 14 header lines and ten blocks of 9 lines make 104.
TEST_F(WriterTest, writesTenDefaultQuestionsIn104Lines)
{
    const QStringList lines = savedLines(freshTest(10, path));
    ASSERT_EQ(lines.size(), 104);
    for (int n = 1; n <= 10; ++n) {
        // The header takes indexes 0 to 13, so question 1 starts at 14, question 2 at 23 and
        // question 10 at 95, ending at 103.
        const qsizetype h = 14 + (n - 1) * 9;
        EXPECT_EQ(lines.mid(h, 9),
                  (QStringList{QStringLiteral("[q%1]").arg(n), QStringLiteral("index_=%1").arg(n),
                               "acount=2", "arigth=1;", "time__=60", "image_=0",
                               QStringLiteral("qtext_=Вопрос %1").arg(n),
                               QStringLiteral("ans1=Ответ 1"), QStringLiteral("ans2=Ответ 2")}));
    }
}

// The section name follows the position in the list, while index_ repeats the stored Index:
// question 1 is written as [q1] with index_=77.
TEST_F(WriterTest, writesOnlyTheAnswersInUseAndNumbersSectionsByPosition)
{
    TTest test = freshTest(2, path);
    // Raising the count is enough to get a third answer line, because the default question already
    // holds text for it.
    test.question(1).ACount = 3;
    test.question(1).Index = 77;
    test.question(2) = TQuestion{};
    const QStringList lines = savedLines(test);
    EXPECT_EQ(lines.mid(14, 10),
              (QStringList{"[q1]", "index_=77", "acount=3", "arigth=1;", "time__=60", "image_=0",
                           QStringLiteral("qtext_=Вопрос 1"), QStringLiteral("ans1=Ответ 1"),
                           QStringLiteral("ans2=Ответ 2"), QStringLiteral("ans3=Ответ 3")}));
    // A blank question is a block of seven lines with no answer.
    EXPECT_EQ(lines.mid(24), (QStringList{"[q2]", "index_=0", "acount=0", "arigth=", "time__=0",
                                          "image_=0", "qtext_="}));
}

// Three questions with six answers take 14 + 3 * 13 = 53 lines and the new test 23, so any tail
// left from the first save would show.
TEST_F(WriterTest, replacesEverythingOfAnEarlierLongerTest)
{
    TTest longer = freshTest(3, path);
    longer.question(1).ACount = 6;
    SaveTestFile(longer);
    SaveTestFile(freshTest(1, path));
    EXPECT_EQ(readBytes(path), readBytes(testDataPath(QStringLiteral("one-question.tsf"))));
}

// The description and question text keep their breaks as bars; the test name and answers get one
// space for each break instead.
TEST_F(WriterTest, writesLineBreaksOfMultiLineTextsAsBars)
{
    TTest test = freshTest(1, path);
    test.TestDesc = QStringLiteral("a\r\nb\rc\nd");
    test.question(1).QText = QStringLiteral("x\r\ny\r\nz");
    test.TestName = QStringLiteral("one\r\ntwo\nthree");
    test.question(1).Answers[0] = QStringLiteral("p=q\rr");
    const QStringList lines = savedLines(test);
    // Still 14 + 9 lines: no break inside a value has started a line of its own.
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[1], QStringLiteral("name=one two three"));
    EXPECT_EQ(lines[4], QStringLiteral("desc=a|||b|||c|||d"));
    EXPECT_EQ(lines[20], QStringLiteral("qtext_=x|||y|||z"));
    EXPECT_EQ(lines[21], QStringLiteral("ans1=p=q r"));
}

TEST_F(WriterTest, dropsControlCharactersButKeepsTabs)
{
    TTest test = freshTest(1, path);
    // The literal has 8 characters, so a length of 9 takes in its closing null too. The c after
    // the nulls shows that the text is not cut at them.
    test.TestPass = QString::fromUtf8("a\x01\x08\tb\x0b\x0c\x1f", 9) + QChar(0) + u'c';
    EXPECT_EQ(savedLines(test)[3], QStringLiteral("pass=a\tbc"));
}

TEST_F(WriterTest, keepsTheModeOfTheFileItReplaces)
{
    SaveTestFile(freshTest(1, path));
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    SaveTestFile(freshTest(2, path));
    // Leaves out the 0x0700 bits, in which Qt reports the rights of the current user; they were
    // not set in mode but would be read back.
    constexpr int ownerGroupOther = 0x7077;
    EXPECT_EQ(QFileInfo(path).permissions() & ownerGroupOther, mode & ownerGroupOther);
}

// Every failed save leaves the earlier file byte for byte and nothing else in its folder.
class FailedSave : public WriterTest
{
protected:
    QByteArray earlier;

    void SetUp() override
    {
        SaveTestFile(freshTest(1, path));
        earlier = readBytes(path);
    }

    // Comparing hashes keeps a failure message short. Hidden files are listed as well, so a
    // leftover temporary file counts even if its name starts with a dot.
    void expectEarlierFileKept()
    {
        EXPECT_EQ(sha256(readBytes(path)), sha256(earlier));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("test.tsf")});
    }
};

TEST_F(FailedSave, characterOutsideTheEncodingIsNamedWithItsPlace)
{
    TTest test = freshTest(3, path);
    // Answers is indexed from 0 but the message counts from 1, so index 1 is reported as answer 2.
    // The emoji is two UTF-16 units and must be named as one character.
    test.question(3).Answers[1] = QStringLiteral("Ответ 😀");
    EXPECT_APP_ERROR(SaveTestFile(test),
                     QStringLiteral("Символ «😀» (U+1F600) нельзя сохранить (вопрос 3, ответ 2): "
                                    "файл теста хранится в кодировке Windows-1251, в которой "
                                    "этого символа нет"));
    expectEarlierFileKept();
}

TEST_F(FailedSave, folderThatDoesNotExist)
{
    const QString missing = dir.filePath(QStringLiteral("nowhere/test.tsf"));
    EXPECT_APP_ERROR(SaveTestFile(freshTest(1, missing)),
                     QStringLiteral("Unable to write to %1").arg(missing));
    // The save must not create the folder it lacks.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    expectEarlierFileKept();
}

TEST_F(FailedSave, folderStandingWhereTheFileShouldBe)
{
    const QString folder = dir.filePath(QStringLiteral("folder.tsf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_APP_ERROR(SaveTestFile(freshTest(1, folder)),
                     QStringLiteral("Unable to write to %1").arg(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Nothing may be left inside the folder either; expectEarlierFileKept lists just the files
    // beside it.
    EXPECT_TRUE(QDir(folder).isEmpty());
    QDir().rmdir(folder);
    expectEarlierFileKept();
}

// Answers false at the chosen step without doing it. A refused commit never reaches
// QSaveFile::commit, so the temporary file is discarded when the QSaveFile is destroyed.
class FailingStep : public FileCommitSteps
{
public:
    enum Step { Sync, Commit, FolderSync };
    explicit FailingStep(Step step) : m_step(step) {}

    bool syncFile(QSaveFile &file) const override
    {
        return m_step != Sync && FileCommitSteps::syncFile(file);
    }
    bool commit(QSaveFile &file) const override
    {
        return m_step != Commit && FileCommitSteps::commit(file);
    }
    bool syncFolder(const QString &folder) const override
    {
        return m_step != FolderSync && FileCommitSteps::syncFolder(folder);
    }

private:
    Step m_step;
};

TEST_F(FailedSave, failedSyncOrRenameIsAFailedSave)
{
    for (const auto step : {FailingStep::Sync, FailingStep::Commit}) {
        // Five questions against the earlier one, so a file installed in spite of the failure
        // would have different bytes.
        EXPECT_APP_ERROR(SaveTestFile(freshTest(5, path), FailingStep(step)),
                         QStringLiteral("Unable to write to %1").arg(path));
        expectEarlierFileKept();
    }
}

// Once renamed, the new file is in place; the author is still told, because its folder entry
// may not outlive a crash, and saving again is safe.
TEST_F(FailedSave, failedFolderSyncIsReportedAfterTheFileIsInPlace)
{
    const TTest next = freshTest(5, path);
    EXPECT_APP_ERROR(SaveTestFile(next, FailingStep(FailingStep::FolderSync)),
                     QStringLiteral("Unable to write to %1").arg(path));
    // The opposite of expectEarlierFileKept: the rename has been done by then, so the new bytes
    // are expected although the save reported an error.
    EXPECT_EQ(readBytes(path), testFileBytes(next));
}

// Counts the files installed; with failAfter, every commit past that many fails.
class CountingCommits : public FileCommitSteps
{
public:
    explicit CountingCommits(int failAfter = -1) : m_failAfter(failAfter) {}
    bool commit(QSaveFile &file) const override
    {
        ++commits;
        // commits is raised first, so it counts refused calls too: with failAfter 0 the first call
        // makes it 1 and fails, and with -1 none is refused.
        return (m_failAfter < 0 || commits <= m_failAfter) && FileCommitSteps::commit(file);
    }
    // Mutable because commit is const in the base class.
    mutable int commits = 0;

private:
    int m_failAfter;
};

// A scrambled test hides its answers and password: no plain copy of it may be installed on
// the way, not even for a moment, nor left behind when the save fails.
TEST_F(FailedSave, scrambledSaveInstallsOnlyTheScrambledFile)
{
    EXPECT_APP_ERROR(saveTest(freshTest(5, path), SaveForm::Scrambled, CountingCommits(0)),
                     QStringLiteral("Unable to write to %1").arg(path));
    expectEarlierFileKept();

    const TTest next = freshTest(5, path);
    const CountingCommits counting;
    saveTest(next, SaveForm::Scrambled, counting);
    // Exactly one commit: installing a plain file and then a scrambled one would make two, though
    // the final bytes would be the same.
    EXPECT_EQ(counting.commits, 1);
    EXPECT_EQ(readBytes(path), scrambledBytes(testFileBytes(next)));
}
