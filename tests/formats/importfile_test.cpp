/*
 * Checks how question files are recognised, decoded, imported and exported. Import tests build a
 * file as text, encode it and hand the bytes to importQuestionBytes with a file name, or save them
 * and give the path to importQuestionFile. The name matters because its ending takes part in
 * choosing the format. The ImportResult is then turned into short lines by questionSummaries and
 * problemSummaries, so a test compares lists of strings. Export tests write a file and read it
 * back, or check the error and the folder after a failed write. Tables run one test body over
 * several formats and so hold them to the same rules.
 */
#include "formats/common/exportfile.h"
#include "formats/common/importedquestions.h"
#include "formats/common/importfile.h"
#include "formats/common/importreport.h"
#include "formats/common/questionformat.h"
#include "model/apperror.h"
#include "tests/formats/importsummary.h"
#include "tests/support/residentmemory.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row of the detection table. The name is converted as Latin-1, so Cyrillic belongs in the
// text, which is UTF-16, and not in the name.
struct FormatCase
{
    const char *fileName;
    const char16_t *text;
    QuestionFormat format;

    // GoogleTest finds this overload through the argument's type and shows the file name for a row
    // in place of its raw bytes.
    friend void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.fileName; }
};

class FormatDetectionTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatDetectionTest, findsFormatFromNameAndText)
{
    EXPECT_EQ(detectQuestionFormat(QString::fromLatin1(GetParam().fileName),
                                   QStringView(GetParam().text)),
              GetParam().format);
}

// The endings .xml and .GIFT settle the format whatever the text says, in either letter case; for
// .txt and for a name without an ending the text decides. Braces alone do not make a text GIFT:
// "Что значат {} в C?" followed by lettered options and an ANSWER line is Aiken. Numbers alone do
// not make it numbered either: "1. Первый? {=а ~б}" is GIFT, while "1. Q {=a}?" with options under
// it is numbered. An opening tag such as <b> or <0> leaves the text formats possible, but <quiz>
// and <html> give Moodle XML.
INSTANTIATE_TEST_SUITE_P(
    Files, FormatDetectionTest,
    testing::Values(
        FormatCase{"q.xml", u"anything", QuestionFormat::MoodleXml},
        FormatCase{"q.GIFT", u"1. looks numbered", QuestionFormat::Gift},
        FormatCase{"q.txt", u"// c\n::T::Q {=a ~b}", QuestionFormat::Gift},
        FormatCase{"q.txt", u"Q {=a ~b}", QuestionFormat::Gift},
        FormatCase{"q.txt", u"$CATEGORY: x", QuestionFormat::Gift},
        FormatCase{"q.txt", u"::T::Q\n{\n=a\n~b\n}", QuestionFormat::Gift},
        FormatCase{"q.txt", u"::T:: Q?\nA) a\nB) b\nANSWER: A", QuestionFormat::Aiken},
        FormatCase{"q.txt", u"Q?\nA. a\nB. b\nANSWER: A", QuestionFormat::Aiken},
        FormatCase{"q.txt", u"\n1. Q?\nа) a\n*б) b", QuestionFormat::Numbered},
        FormatCase{"q.txt", u"Тест\n1) Q?\nа) a", QuestionFormat::Numbered},
        FormatCase{"q.txt", u"Что значат {} в C?\nA. блок\nB. ничего\nANSWER: A",
                   QuestionFormat::Aiken},
        FormatCase{"q.txt", u"Что даёт {x = 1}?\nA) x\nB) 1\nANSWER: B", QuestionFormat::Aiken},
        FormatCase{"q.txt", u"1. Первый? {=а ~б}\n\n2. Второй? {T}", QuestionFormat::Gift},
        FormatCase{"q.txt", u"1. Q {=a}?\nа) a\n*б) b\n2. R\nа) a\n*б) b",
                   QuestionFormat::Numbered},
        FormatCase{"q.txt", u"Q\r{\r=a\r~b\r}\r", QuestionFormat::Gift},
        FormatCase{"questions", u"<?xml version=\"1.0\"?><quiz/>", QuestionFormat::MoodleXml},
        FormatCase{"q.txt", u"<quiz>\n<question>", QuestionFormat::MoodleXml},
        FormatCase{"q.txt", u"<html><body>Q?\nA. a\n</body></html>", QuestionFormat::MoodleXml},
        FormatCase{"q.txt", u"<b>Q</b>?\nA) a\nB) b\nANSWER: A", QuestionFormat::Aiken},
        FormatCase{"q.txt", u"<0> is a tag?\n1. Q\nа) a\n*б) b", QuestionFormat::Numbered}));

class ImportFileTest : public testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        // The path is returned even when the write fails, since EXPECT_TRUE records the failure
        // and lets the test go on.
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's files, and the
    // destructor removes the folder.
    QTemporaryDir m_dir;
};

TEST_F(ImportFileTest, windows1251AikenFileIsRead)
{
    // The encoder is picked by name because Windows-1251 has no value in QStringConverter's
    // Encoding enum.
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes =
        encoder.encode(QStringLiteral("Столица?\r\nA. Лион\r\nB. Париж\r\nANSWER: B\r\n"));
    // The Cyrillic file name also shows that the path itself survives the trip to the reader.
    const ImportResult result = importQuestionFile(write(QStringLiteral("ответы.txt"), bytes));
    EXPECT_EQ(result.encoding, QStringLiteral("Windows-1251"));
    EXPECT_EQ(questionSummaries(result), QStringList({"Столица? | -Лион | +Париж"}));
}

TEST_F(ImportFileTest, utf16GiftFileIsRead)
{
    // With WriteBom the bytes start with FF FE. The report gives the encoding as plain UTF-16,
    // without the byte order.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(QStringLiteral("Вопрос {=да ~нет}\r\n"));
    const ImportResult result = importQuestionFile(write(QStringLiteral("q.gift"), bytes));
    EXPECT_EQ(result.encoding, QStringLiteral("UTF-16"));
    EXPECT_EQ(questionSummaries(result), QStringList({"Вопрос | +да | -нет"}));
}

// Moodle XML is read in the encoding it declares, and the report names that one as it names
// the encodings of other files.
TEST(MoodleXmlEncodingTest, isTheOneTheFileDeclares)
{
    const auto quiz = [](const QString &question) {
        return QStringLiteral("<quiz><question type=\"truefalse\"><questiontext><text>%1</text>"
                              "</questiontext><answer fraction=\"100\"><text>true</text></answer>"
                              "<answer fraction=\"0\"><text>false</text></answer></question>"
                              "</quiz>")
            .arg(question);
    };
    // The declaration is just text at this point. Each case below has to encode the whole string
    // in the encoding it names, or the bytes and the label would disagree.
    const auto declared = [&](const char *encoding, const QString &question) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(encoding) +
               quiz(question);
    };
    const QString russian = QStringLiteral("Верно?");
    // These signs have the same codes in both encodings (« is AB, » is BB, © is A9), so the text
    // would come out right under either one. What tells them apart is the encoding name in the
    // result.
    const QString french = QStringLiteral("« Vrai » ©?"); // in Latin-1 and in Windows-1251
    // A quiz without a declaration is read as UTF-8, or as UTF-16 when a byte order mark comes
    // first. Names declared in small letters, such as koi8-r, are reported in their usual
    // spelling.
    const struct
    {
        QByteArray bytes;
        const char *encoding;
        QString question;
    } cases[] = {
        {QStringEncoder("windows-1251").encode(declared("windows-1251", russian)), "Windows-1251",
         russian},
        {QStringEncoder("KOI8-R").encode(declared("koi8-r", russian)), "KOI8-R", russian},
        {declared("utf-8", russian).toUtf8(), "UTF-8", russian},
        {quiz(russian).toUtf8(), "UTF-8", russian},
        {QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
             .encode(quiz(russian)),
         "UTF-16", russian},
        {declared("iso-8859-1", french).toLatin1(), "ISO-8859-1", french},
    };
    for (const auto &c : cases) {
        const ImportResult result = importQuestionBytes(c.bytes, QStringLiteral("q.xml"));
        EXPECT_EQ(result.encoding, QLatin1String(c.encoding));
        // A truefalse question becomes one with two fixed answers, Верно and Неверно. The answer
        // "true" has fraction 100 here, so the first of them is the correct one.
        EXPECT_EQ(questionSummaries(result), QStringList({c.question + " | +Верно | -Неверно"}))
            << c.encoding;
    }
}

TEST_F(ImportFileTest, hugeFileIsRefusedWithoutReadingIt)
{
    // The file is created empty and then stretched by resize, so the test never holds 100 MB in
    // its own memory, which would spoil the measurement.
    const QString path = write(QStringLiteral("big.gift"), QByteArray());
    QFile file(path);
    ASSERT_TRUE(file.resize(100 * 1024 * 1024)); // sparse: no disk space taken
    // The baseline is taken after the file is ready and right before the import, so the difference
    // below covers the import alone.
    const qint64 residentBefore = resetPeakResidentKiB();
    try {
        importQuestionFile(path);
        FAIL() << "a 100 MB file was imported";
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Файл «%1» слишком велик для импорта "
                                                  "вопросов: 100 МБ, а можно не больше 64 МБ")
                                       .arg(path));
    }
    // Both figures are in KiB, so the allowance is 16 MiB. Reading the file whole would add about
    // 102400 KiB and go far past it.
    EXPECT_LT(peakResidentKiB() - residentBefore, 16 * 1024) << "the file's bytes were read";
}

TEST_F(ImportFileTest, missingFileIsReportedAsTheReaderDoes)
{
    // The folder exists and the file does not, so opening the file is the step that fails.
    const QString path = m_dir.filePath(QStringLiteral("нет.gift"));
    try {
        importQuestionFile(path);
        FAIL() << "a missing file was imported";
    } catch (const AppError &error) {
        // The beginning of the message and the path are fixed here; the wording after the path is
        // left open.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot open file \"") + path))
            << error.message().toStdString();
    }
}

TEST(ImportBytes, lookalikesAreReplacedAndOnlyQuestionsStillUnencodableAreRefused)
{
    const ImportResult result = importQuestionBytes(
        QStringLiteral("Да ✓ {=а ~б}\n\nВ\u2011Ф\u2212x\u2009y\u202Fz\u00A0! {=а ~б\u2010в}"
                       "\n\nНет {=а ~б ✗}\n\nВ\u2212 {=а ~б}")
            .toUtf8(),
        QStringLiteral("q.gift"));
    // The no-break space U+00A0 stays as it is because Windows-1251 has it, while U+2009 and
    // U+202F become ordinary spaces.
    EXPECT_EQ(questionSummaries(result),
              QStringList({QStringLiteral("В-Ф-x y z\u00A0! | +а | -б-в"),
                           QStringLiteral("В- | +а | -б")}));
    // Numbers are given to the questions taken, without gaps: the fourth question in the file is
    // the second one taken, so its Index is 2.
    EXPECT_EQ(result.questions[1].question.Index, 2);
    EXPECT_EQ(problemSummaries(result),
              QStringList({"1: символ «✓» (U+2713) в тексте нельзя сохранить в файл теста: в "
                           "Windows-1251 его нет",
                           "5: символ «✗» (U+2717) в ответе 2 нельзя сохранить в файл теста: в "
                           "Windows-1251 его нет"}));
    // There is one note for each replaced character, with the places added up over the questions
    // taken. The minus sign occurs once in the second question and once in the fourth, hence 2.
    // The comparison also fixes the order of the notes.
    EXPECT_EQ(result.notes,
              QStringList({"Дефис (U+2010) заменён на «-», его нет в кодировке файла теста "
                           "(мест: 1)",
                           "Неразрывный дефис (U+2011) заменён на «-», его нет в кодировке файла "
                           "теста (мест: 1)",
                           "Знак минуса (U+2212) заменён на «-», его нет в кодировке файла теста "
                           "(мест: 2)",
                           "Тонкий пробел (U+2009) заменён на « », его нет в кодировке файла "
                           "теста (мест: 1)",
                           "Узкий неразрывный пробел (U+202F) заменён на « », его нет в кодировке "
                           "файла теста (мест: 1)"}));
}

// Control characters other than the tab and line breaks have no place in a test, whichever
// format brought them; a GIFT answer keeping them grew by an escape on every export and import.
TEST(ImportBytes, strayControlCharactersAreDroppedInEveryFormat)
{
    // XML 1.0 does not allow these control characters even as references, so the XML case escapes
    // the ampersand: the parser then hands over the text &#6;, and the character appears when that
    // text is read as HTML.
    const struct
    {
        const char *fileName;
        // The GIFT case states its length, 32 bytes, because it contains a NUL, where a plain C
        // string would end. Each Cyrillic letter counts as two bytes.
        QByteArray bytes;
        QString question;
    } cases[] = {
        {"q.gift", QByteArray("Вопрос\x01 {=да\0\x06 ~нет}\n", 32), u"Вопрос | +да | -нет"_qs},
        {"q.txt", "Во\tпрос\x02\nA. да\x1F\nB. \x1Bнет\nANSWER: A\n", u"Во\tпрос | +да | -нет"_qs},
        {"numbered.txt", "1. Вопрос\x03\n*а) да\nб) \x07нет\n", u"Вопрос | +да | -нет"_qs},
        {"q.xml",
         "<quiz><question type=\"multichoice\"><questiontext><text>Вопрос&amp;#6;</text>"
         "</questiontext><answer fraction=\"100\"><text>&amp;#1;да</text></answer>"
         "<answer fraction=\"0\"><text>нет</text></answer></question></quiz>",
         u"Вопрос | +да | -нет"_qs},
    };
    for (const auto &c : cases) {
        const ImportResult result = importQuestionBytes(c.bytes, QString::fromUtf8(c.fileName));
        // The Aiken case has a tab inside a word, which must still be there while the characters
        // around it go.
        EXPECT_EQ(questionSummaries(result), QStringList{c.question}) << c.fileName;
        // Dropping such a character is not a reason to refuse the question, so no problem may be
        // listed.
        EXPECT_TRUE(result.problems.empty()) << c.fileName;
    }
}

// A blank answer is dropped in every format, as Moodle drops it, and the author is told; a
// question whose only correct answer was blank is not taken.
TEST(ImportBytes, blankAnswersAreDroppedInEveryFormat)
{
    // In the text formats the second question, R, has its correct answer blank and is refused; its
    // line number is where R starts, for example 7 in the Aiken file after five lines of Q and an
    // empty one. The key of Q must still point at "a" after the blank option is gone.
    const struct
    {
        const char *fileName;
        QByteArray bytes;
        QStringList questions;
        QStringList problems;
    } cases[] = {
        {"q.gift",
         "Q {=a ~ ~b}\n\nR {= ~a ~b}\n",
         {"Q | +a | -b"},
         {"3: ни один ответ не отмечен верным"}},
        {"q.txt",
         "Q\nA. a\nB.\nC. b\nANSWER: A\n\nR\nA) \nB) a\nC) b\nANSWER: A\n",
         {"Q | +a | -b"},
         {"7: ни один ответ не отмечен верным"}},
        {"numbered.txt",
         "1. Q\n*а) a\nб)\nв) b\n2. R\n*а)\nб) a\nв) b\n",
         {"Q | +a | -b"},
         {"5: ни один ответ не отмечен верным"}},
        {"q.xml",
         "<quiz><question type=\"multichoice\"><questiontext><text>Q</text></questiontext>"
         "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>"
         "</text></answer><answer fraction=\"0\"><text>b</text></answer></question></quiz>",
         {"Q | +a | -b"},
         {}},
    };
    for (const auto &c : cases) {
        const ImportResult result = importQuestionBytes(c.bytes, QString::fromUtf8(c.fileName));
        EXPECT_EQ(questionSummaries(result), c.questions) << c.fileName;
        EXPECT_EQ(problemSummaries(result), c.problems) << c.fileName;
        EXPECT_EQ(result.notes, QStringList{u"Вопрос на строке 1: пустые ответы пропущены"_qs})
            << c.fileName;
    }
}

// A question the test file cannot hold is refused before the 200 are counted: the first 200
// that can be held are taken, and none past them is counted that could not have been.
TEST(ImportBytes, unencodableQuestionsDoNotCountTowardsThe200)
{
    // The text holds 203 questions: one that cannot be encoded, 200 good ones, then another that
    // cannot be encoded and one that can once its minus sign is replaced.
    QString text = QStringLiteral("Да ✓ {=а ~б}\n\n");
    for (int n = 1; n <= 200; ++n)
        text += QStringLiteral("Q%1 {=а ~б}\n\n").arg(n);
    text += QStringLiteral("Нет {=а ~б ✗}\n\nВ\u2212 {=а ~б}\n");
    const ImportResult result = importQuestionBytes(text.toUtf8(), QStringLiteral("q.gift"));
    ASSERT_EQ(result.questions.size(), 200u);
    // Had the refused first question used up a place, the last one taken would be Q199.
    EXPECT_EQ(result.questions.back().question.QText, QStringLiteral("Q200"));
    // Of the three questions that are not taken, two are problems and one is left over: 203 - 200
    // - 2 = 1.
    EXPECT_EQ(result.questionsLeftOver, 1);
    EXPECT_EQ(result.problems.size(), 2u);
    // The minus sign was replaced in a question that did not get in, so the author is not told
    // about it.
    EXPECT_TRUE(result.notes.isEmpty()) << result.notes.join(u'\n').toStdString();
}

// One format's file in pieces: before, then the question 250 times, then after, which holds one
// broken question past the limit.
struct OverflowCase
{
    const char *fileName;
    const char *before;
    const char *question; // %1 is the question's number
    const char *after;
    // The whole report line expected for the broken question, with the line it starts on counted
    // from the top of the built file.
    const char *brokenReport;

    friend void PrintTo(const OverflowCase &c, std::ostream *os) { *os << c.fileName; }
};

class OverTwoHundredTest : public testing::TestWithParam<OverflowCase>
{
};

// Every format keeps the 200 a test holds, counts the rest and still reports what is broken.
TEST_P(OverTwoHundredTest, first200QuestionsAreTakenAndTheRestCounted)
{
    const OverflowCase &c = GetParam();
    QString text = QString::fromUtf8(c.before);
    // QString::arg replaces each occurrence of %1, so the numbered case gets the same number in
    // "%1." and in "Q%1".
    for (int n = 1; n <= 250; ++n)
        text += QString::fromUtf8(c.question).arg(n);
    text += QString::fromUtf8(c.after);
    const ImportResult result = importQuestionBytes(text.toUtf8(), QString::fromUtf8(c.fileName));
    ASSERT_EQ(result.questions.size(), 200u);
    EXPECT_EQ(result.questions.back().question.QText, QStringLiteral("Q200"));
    EXPECT_EQ(result.questions.back().question.Index, 200);
    // 250 - 200 = 50. The broken question after them is reported separately and does not add to
    // this count.
    EXPECT_EQ(result.questionsLeftOver, 50);
    // The broken question comes first in the report and the line about the limit last, though the
    // limit was reached earlier in the file.
    EXPECT_EQ(importReport(result),
              QStringList({QString::fromUtf8(c.brokenReport),
                           "Взяты первые 200 вопросов: больше в тесте не помещается; не взято "
                           "ещё 50."}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, OverTwoHundredTest,
    testing::Values(
        OverflowCase{"q.gift", "", "Q%1 {=a ~b}\n\n", "Broken {=a\n",
                     "Строка 501: вопрос не взят — скобка «{» без закрывающей «}»."},
        OverflowCase{"q.xml", "<quiz>\n",
                     "<question type=\"multichoice\"><questiontext><text>Q%1</text>"
                     "</questiontext><answer fraction=\"100\"><text>a</text></answer>"
                     "<answer fraction=\"0\"><text>b</text></answer></question>\n",
                     "<question type=\"essay\"></question>\n</quiz>\n",
                     "Строка 252: вопрос не взят — вопрос типа «Эссе» (essay) — не вопрос с "
                     "выбором ответа."},
        OverflowCase{"q.txt", "", "Q%1\nA) a\nB) b\nANSWER: A\n\n", "Broken\nA) a\nANSWER: A\n",
                     "Строка 1251: вопрос не взят — ответов 1, а у вопроса их должно быть не "
                     "меньше двух."},
        OverflowCase{"numbered.txt", "", "%1. Q%1\n*а) a\nб) b\n\n", "251. Broken\n*а) a\n",
                     "Строка 1001: вопрос не взят — ответов 1, а у вопроса их должно быть не "
                     "меньше двух."}));

TEST(ImportedQuestions, numberedByPlaceWithFileSecondsOrDefault)
{
    ImportResult result =
        importQuestionBytes("A {=a ~b}\n\nB {~a =b ~c}", QStringLiteral("q.gift"));
    ASSERT_EQ(result.questions.size(), 2u);
    // Seconds and a picture are set by hand on the second question, so the first shows the default
    // of 90 and the second shows that its own 15 wins.
    result.questions[1].seconds = 15;
    result.questions[1].picture = QImage(2, 2, QImage::Format_RGB32);
    const std::vector<TQuestion> questions = importedQuestions(result, 90);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].Index, 1);
    EXPECT_EQ(questions[0].Time, 90);
    EXPECT_FALSE(questions[0].HasImage);
    EXPECT_EQ(questions[1].Index, 2);
    EXPECT_EQ(questions[1].Time, 15);
    EXPECT_EQ(questions[1].ACount, 3);
    // A key lists the numbers of the correct answers, counted from 1, each followed by a
    // semicolon. In B the second answer has the equals sign.
    EXPECT_EQ(questions[1].ARight, QStringLiteral("2;"));
    EXPECT_TRUE(questions[1].HasImage);
    // The pictures run parallel to the questions: one entry for each, with a null image where
    // there is none, so the same index fits both lists.
    const std::vector<QImage> pictures = importedPictures(result);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures[0].isNull());
    EXPECT_EQ(pictures[1].size(), QSize(2, 2));
}

TEST(ExportQuestions, writesTheChosenFormatAndListsWhatAikenSkipped)
{
    QTemporaryDir dir;
    TTest test = freshTest(2, QString());
    // Two correct answers are what separates the formats here: GIFT can carry them, and Aiken's
    // ANSWER line names a single letter.
    test.question(2).ARight = QStringLiteral("1;2;");
    const QString gift = dir.filePath(QStringLiteral("out.gift"));
    // An export returns the list of what it could not write, so an empty list means that
    // everything went out.
    EXPECT_TRUE(exportQuestions(test, {}, gift, ExportFormat::Gift).isEmpty());
    EXPECT_EQ(questionSummaries(importQuestionFile(gift)),
              QStringList({"Вопрос 1 | +Ответ 1 | -Ответ 2", "Вопрос 2 | +Ответ 1 | +Ответ 2"}));

    const QString aiken = dir.filePath(QStringLiteral("out.txt"));
    EXPECT_EQ(exportQuestions(test, {}, aiken, ExportFormat::Aiken).size(), 1);
    EXPECT_EQ(questionSummaries(importQuestionFile(aiken)),
              QStringList({"Вопрос 1 | +Ответ 1 | -Ответ 2"}));
}

TEST(ExportQuestions, fileNameEndingNamesTheFormatBothWays)
{
    // The last ending decides, in either letter case. The bare word "gift" has no dot and so no
    // ending, and "q.gift.bak" ends in bak.
    const std::pair<const char *, std::optional<ExportFormat>> cases[] = {
        {"a/q.gift", ExportFormat::Gift},
        {"q.TXT", ExportFormat::Aiken},
        {"q.xml", ExportFormat::MoodleXml},
        {"q.tsf", std::nullopt},
        {"gift", std::nullopt},
        {"q.gift.bak", std::nullopt},
    };
    for (const auto &[name, format] : cases) {
        EXPECT_EQ(exportFormatOfFileName(QString::fromLatin1(name)), format) << name;
        // The way back: a format's own suffix, put after a dot, has to name that format again.
        if (format) {
            EXPECT_EQ(exportFormatOfFileName(QStringLiteral("q.") + exportSuffix(*format)), format);
        }
    }
}

TEST(ExportQuestions, unwritablePathIsReportedAndNothingIsWritten)
{
    QTemporaryDir dir;
    // The folder in this path is never created, so the file cannot be opened for writing.
    const QString path = dir.filePath(QStringLiteral("нет/out.gift"));
    try {
        exportQuestions(freshTest(1, QString()), {}, path, ExportFormat::Gift);
        FAIL() << "export into a missing folder succeeded";
    } catch (const AppError &error) {
        // Not the test file's English message: an export is told in Russian, with its cause.
        EXPECT_EQ(error.message(), Messages::cannotWriteOwnFile(path));
        EXPECT_FALSE(error.cause().isEmpty());
    }
    // The export must neither create the missing folder nor leave a partial file beside it.
    // Without NoDotAndDotDot the list would hold the entries . and .. and could not be empty.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
