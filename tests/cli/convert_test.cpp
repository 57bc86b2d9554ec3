// convert between formats: exit codes, the report on standard error, and what is written.
#include "authoring/savetest.h"
#include "authoring/wholetest.h"
#include "picture/questionpicture.h"
#include "tests/cli/toolrun.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One run of the tool: the input bytes, the two file names and extra options, then the exit code,
// the lines on standard error and whether the output file must exist afterwards.
struct ConvertCase
{
    const char *name;
    const char *input; // the file's bytes, written as "in.<extension>"
    const char *inName;
    const char *outName;
    QStringList options;
    int exitCode;
    QStringList errLines; // after the file name and ": "
    bool written;

    // GoogleTest finds this by argument lookup and prints the case name in failure messages, where
    // it would otherwise dump the raw bytes of the struct.
    friend void PrintTo(const ConvertCase &c, std::ostream *os) { *os << c.name; }
};

const ConvertCase cases[] = {
    {"giftToGift", "A {=a ~b}\n\nB {~%50%a ~%50%b ~c}\n", "in.gift", "out.gift", {}, 0, {}, true},
    {"brokenQuestionIsListedAndTheRestWritten",
     "A {=a ~b}\n\nBroken {=a\n\nC {~a =b}\n",
     "in.gift",
     "out.tsf",
     {"--seconds", "30"},
     1,
     {"in.gift: Строка 3: вопрос не взят — скобка «{» без закрывающей «}»."},
     true},
    {"aikenSkipsSeveralCorrect",
     "A {=a ~b}\n\nB {~%50%a ~%50%b}\n",
     "in.gift",
     "out.txt",
     {},
     1,
     {"out.txt: Вопрос 2 не записан: верных ответов у него 2, а в формате Aiken верный ответ "
      "ровно один."},
     true},
    {"nothingToTake",
     "Эссе {}\n",
     "in.gift",
     "out.tsf",
     {},
     2,
     {"in.gift: Строка 1: вопрос не взят — вопрос типа «эссе», а взять можно только вопрос с "
      "выбором ответа.",
      "in.gift: В файле нет ни одного вопроса, который можно взять."},
     false},
    {"unknownOutputExtension",
     "A {=a ~b}\n",
     "in.gift",
     "out.doc",
     {},
     2,
     {"quorvex-tsf: out.doc: формат записи определяется расширением: .tsf, .gift, .xml или .txt"},
     false},
    {"badSeconds",
     "A {=a ~b}\n",
     "in.gift",
     "out.gift",
     {"--seconds", "0"},
     2,
     {"quorvex-tsf: --seconds: нужно целое число от 1 до 1000, а не «0»"},
     false},
};

class ConvertTest : public testing::TestWithParam<ConvertCase>
{
protected:
    // Each case gets a new fixture and so an empty directory; an output left by one case cannot
    // satisfy the existence check of another.
    QTemporaryDir m_dir;
};

TEST_P(ConvertTest, exitCodeReportAndOutput)
{
    const ConvertCase &c = GetParam();
    // The relative names below, in writeBytes and in the last check as well, resolve against this
    // directory.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path())); // so the report names the files as given
    ASSERT_TRUE(writeBytes(QString::fromLatin1(c.inName), c.input));
    const ToolRun run =
        runTool(QStringList{QStringLiteral("convert"), QString::fromLatin1(c.inName),
                            QString::fromLatin1(c.outName)} +
                c.options);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Splitting text that ends in a line break leaves an empty last element, so "x\n" gives "x"
    // and "". Empty strings are dropped and the remaining lines are compared whole and in order.
    QStringList err = QString::fromUtf8(run.err).split(u'\n');
    err.removeAll(QString());
    EXPECT_EQ(err, c.errLines);
    EXPECT_EQ(QFileInfo::exists(QString::fromLatin1(c.outName)), c.written);
}

INSTANTIATE_TEST_SUITE_P(Convert, ConvertTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<ConvertCase> &param) {
                             // GoogleTest builds the test's name from this, so case names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(param.param.name);
                         });

TEST(ConvertToTest, questionsSecondsAndKeysArriveInTheTestFile)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.gift"));
    const QString out = dir.filePath(QStringLiteral("out.tsf"));
    // In B the first and third answers carry 50% each and the second is wrong, so the right
    // answers are stored as "1;3;". The category line supplies the test's name.
    ASSERT_TRUE(writeBytes(in, "$CATEGORY: История\n\nA {=a ~b}\n\nB {~%50%a ~c ~%50%b}\n"));
    EXPECT_EQ(runTool({QStringLiteral("convert"), in, out, QStringLiteral("--seconds"),
                       QStringLiteral("45")})
                  .exitCode,
              0);
    const TTest test = readWholeTest(out);
    EXPECT_EQ(test.TestName, QStringLiteral("История"));
    // Stops the test on a wrong count, because the lines below index the second question, which is
    // Questions[1].
    ASSERT_EQ(test.QCount, 2);
    EXPECT_EQ(test.Questions[1].QText, QStringLiteral("B"));
    EXPECT_EQ(test.Questions[1].ACount, 3);
    EXPECT_EQ(test.Questions[1].ARight, QStringLiteral("1;3;"));
    EXPECT_EQ(test.Questions[1].Time, 45);
}

// The window names an import after the category's last part; so does the tool, and it keeps the
// 200 a test holds and says how many were left out.
TEST(ConvertToTest, moodleFileOverTwoHundredKeepsTheLimitAndTheWindowsName)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("big.xml"));
    const QString out = dir.filePath(QStringLiteral("out.tsf"));
    QByteArray xml = "<quiz>\n<question type=\"category\"><category><text>$course$/Физика/Оптика"
                     "</text></category></question>\n";
    // Numbers the questions so the kept ones can be told apart: of 250 the first 200 stay and 50
    // are reported, so the last one must be Q200. Leaving some out gives exit code 1 although the
    // file is written.
    for (int n = 1; n <= 250; ++n)
        xml += "<question type=\"multichoice\"><questiontext><text>Q" + QByteArray::number(n) +
               "</text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
               "<answer fraction=\"0\"><text>b</text></answer></question>\n";
    xml += "</quiz>\n";
    ASSERT_TRUE(writeBytes(in, xml));
    const ToolRun run = runTool({QStringLiteral("convert"), in, out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(run.err),
              in + QStringLiteral(": Взяты первые 200 вопросов: больше в тесте не помещается; "
                                  "не взято ещё 50.\n"));
    const TTest test = readWholeTest(out);
    EXPECT_EQ(test.TestName, QStringLiteral("Оптика"));
    EXPECT_EQ(test.QCount, 200);
    EXPECT_EQ(test.Questions.back().QText, QStringLiteral("Q200"));
}

// Input and output live in separate directories, so a picture found beside the output can only
// have been put there by the conversion.
class ConvertPicturesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TTest test = freshTest(2, m_in.filePath(QStringLiteral("in.tsf")));
        // Set before saving, so that the flag is in the file the tool reads. The picture itself is
        // stored separately, next to the test's path.
        test.question(2).HasImage = true;
        saveTest(test, SaveForm::Plain);
        QImage picture(3, 2, QImage::Format_RGB32);
        // A new QImage of this size has uninitialised pixels, so it is filled before being stored.
        picture.fill(Qt::red);
        storeQuestionPicture(test.TestPath, 2, picture);
    }

    ToolRun convert(const QStringList &options = {})
    {
        return runTool(QStringList{QStringLiteral("convert"),
                                   m_in.filePath(QStringLiteral("in.tsf")), outPath()} +
                       options);
    }
    QString outPath() const { return m_out.filePath(QStringLiteral("out.tsf")); }

    QTemporaryDir m_in;
    QTemporaryDir m_out;
};

TEST_F(ConvertPicturesTest, picturesTravelBesideTheNewTestFile)
{
    EXPECT_EQ(convert().exitCode, 0);
    const auto picture = loadQuestionPicture(outPath(), 2);
    ASSERT_TRUE(picture.has_value());
    // The uneven 3 by 2 size shows that this is the stored picture with its sides not swapped.
    // Question 1 has none, so no file may appear for it.
    EXPECT_EQ(picture->size(), QSize(3, 2));
    EXPECT_FALSE(QFileInfo::exists(PicturePath(outPath(), 1)));
}

// GIFT holds no pictures, so one that cannot be read stops nothing; Moodle XML would carry it.
TEST_F(ConvertPicturesTest, unreadablePictureStopsOnlyAFormatThatCarriesPictures)
{
    // Overwrites the good picture from SetUp with three bytes that cannot be decoded, while the
    // question keeps its picture flag.
    ASSERT_TRUE(writeBytes(PicturePath(m_in.filePath(QStringLiteral("in.tsf")), 2), "cut"));
    const QString gift = m_out.filePath(QStringLiteral("out.gift"));
    const ToolRun toGift =
        runTool({QStringLiteral("convert"), m_in.filePath(QStringLiteral("in.tsf")), gift});
    // The output is written but loses a picture, which counts as a partial result; the report
    // speaks of the format and not of the damaged file.
    EXPECT_EQ(toGift.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(toGift.err),
              gift + QStringLiteral(": Вопрос 2 записан без рисунка: в формате GIFT рисунков "
                                    "нет.\n"));
    const QString xml = m_out.filePath(QStringLiteral("out.xml"));
    const ToolRun toXml =
        runTool({QStringLiteral("convert"), m_in.filePath(QStringLiteral("in.tsf")), xml});
    // Here the picture has to be read, so the failure ends the whole conversion, and no output
    // file may be left behind.
    EXPECT_EQ(toXml.exitCode, 2);
    EXPECT_TRUE(toXml.err.contains("Stream read error")) << toXml.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(xml));
}

TEST_F(ConvertPicturesTest, existingPictureStopsTheConversionUnlessReplacing)
{
    const QString existing = PicturePath(outPath(), 2);
    // Only the picture is in the way; the output test file does not exist yet. The refusal must
    // therefore come before anything is written, leaving no test file and the old bytes intact.
    ASSERT_TRUE(writeBytes(existing, "old"));
    const ToolRun refused = convert();
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(refused.err).contains(existing)) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(outPath()));
    EXPECT_EQ(readBytes(existing), QByteArray("old"));

    // Runs against the same directory, still unchanged after the refusal. Success needs both the
    // test file and new bytes in place of "old".
    EXPECT_EQ(convert({QStringLiteral("--replace-pictures")}).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(outPath()));
    EXPECT_NE(readBytes(existing), QByteArray("old"));
}

} // namespace
