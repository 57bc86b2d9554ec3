// Files as teachers and Moodle write them, read the way Moodle reads them: the text Moodle shows,
// and the answers it grades as right.
#include "formats/aiken/aikenwriter.h"
#include "formats/common/importfile.h"
#include "formats/gift/giftwriter.h"
#include "formats/moodlexml/moodlexmlwriter.h"
#include "model/answerkey.h"
#include "tests/formats/importsummary.h"
#include "tests/support/testbuilders.h"

#include <gtest/gtest.h>

namespace {

// A file's name (which may tell its format), its bytes, and what an import gives.
struct FileCase
{
    // Becomes part of the test's name through CaseName, so it must be unique within its table and
    // made of ASCII letters, digits and underscores, as GoogleTest demands.
    const char *name;
    const char *fileName;
    // Given as bytes because the import does its own decoding. Rows with plain literals rely on
    // this source being compiled as UTF-8.
    QByteArray bytes;
    QStringList questions;
    // A row that leaves out problems or notes expects none, so an unexpected one fails the test.
    QStringList problems = {};
    QStringList notes = {};

    friend void PrintTo(const FileCase &c, std::ostream *os) { *os << c.name; }
};

// Lets a table row be written as a UTF-16 literal. The text is taken up to its terminating zero,
// so it cannot contain a NUL.
QByteArray utf8(const char16_t *text)
{
    return QString::fromUtf16(text).toUtf8();
}

class MoodleRulesTest : public testing::TestWithParam<FileCase>
{
};

TEST_P(MoodleRulesTest, givesTheTextsAndKeysMoodleGives)
{
    const FileCase &c = GetParam();
    const ImportResult result = importQuestionBytes(c.bytes, QString::fromLatin1(c.fileName));
    EXPECT_EQ(questionSummaries(result), c.questions);
    EXPECT_EQ(problemSummaries(result), c.problems);
    EXPECT_EQ(result.notes, c.notes);
}

// A double backslash before n puts GIFT's own line break escape into the file; the summary shows
// the break in a question as a slash. Weights depend on the marks: with an equals sign present,
// one answer is right and ~%50%half counts as wrong, but with tildes alone each positive weight
// makes a right answer. Small {t} is not a true/false mark and is refused as a short answer. Text
// after the braces turns them into a gap, shown as _____.
const FileCase giftCases[] = {
    {"htmlMarkIsReadAsHtml",
     "q.gift",
     "[html]<p>The <b>sun</b> rises in the east.</p>{T}",
     {"The sun rises in the east. | +Верно | -Неверно"}},
    {"unmarkedTextShowsHtmlAndKeepsLineBreaks",
     "q.gift",
     "2 &lt; 3 &amp; 3 &gt; 2?\\nда{T}",
     {"2 < 3 & 3 > 2?/да | +Верно | -Неверно"}},
    // An answer stays one line, its break two spaces, as when one is pasted into the editor.
    {"answerLineBreakFoldsAsTheEditorFoldsIt",
     "q.gift",
     "Свет?{=первая\\nстрока ~нет}",
     {"Свет? | +первая  строка | -нет"}},
    {"pictureReferenceIsSaid",
     "q.gift",
     "[html]<p>Какого цвета?</p><img src=\"@@PLUGINFILE@@/red.png\">{=красный ~синий}",
     {"Какого цвета? | +красный | -синий"},
     {},
     {"Вопрос на строке 1: картинка «@@PLUGINFILE@@/red.png» — только ссылка, самой картинки в "
      "GIFT нет; вопрос взят без неё"}},
    {"answerMarksAreDropped",
     "q.gift",
     "Q? {=yellow ~[plain]blue ~%-50%[html]<i>red</i>}",
     {"Q? | +yellow | -blue | -red"}},
    {"plainAndMarkdownStayAsWritten",
     "q.gift",
     "[plain]a <b> &amp; c {=<x> ~y}\n\n[markdown]*b* &lt; {=1 ~2}",
     {"a <b> &amp; c | +<x> | -y", "*b* &lt; | +1 | -2"}},
    {"loneCarriageReturns",
     "a.gift",
     "Q1? {=a ~b}\r\rQ2? {=c ~d}\r",
     {"Q1? | +a | -b", "Q2? | +c | -d"}},
    {"partialCreditOfSingleAnswerIsDropped",
     "q.gift",
     "Q? {=right ~%50%half ~wrong}",
     {"Q? | +right | -half | -wrong"},
     {},
     {"Вопрос на строке 1: частичные баллы не переносятся, верным взят только ответ с полным "
      "баллом"}},
    {"severalCorrectKeepsEveryPositiveWeight",
     "q.gift",
     "Q? {~%50%a ~%50%b ~%-100%c}",
     {"Q? | +a | +b | -c"}},
    {"onlyCapitalTrueFalse",
     "q.gift",
     "Верно? {t}\n\nНеверно? {FALSE}",
     {"Неверно? | -Верно | +Неверно"},
     {"1: вопрос типа «короткий ответ», а взять можно только вопрос с выбором ответа"}},
    {"missingWordIsMultipleChoice",
     "q.gift",
     utf8(u"Москва — {=столица ~город} России."),
     {"Москва — _____ России. | +столица | -город"}},
};

INSTANTIATE_TEST_SUITE_P(Gift, MoodleRulesTest, testing::ValuesIn(giftCases), CaseName());

const FileCase numberedCases[] = {
    {"keyOnTheHeaderLine",
     "q.txt",
     utf8(u"1. Столица России?\n*а) Москва\nб) Тула\n\n2. 2+2?\nа) 3\n*б) 4\n\n"
          u"Ответы: 1-а, 2-б"),
     {"Столица России? | +Москва | -Тула", "2+2? | -3 | +4"}},
    {"keyWithLongDashes",
     "q.txt",
     utf8(u"1. Один?\nа) да\nб) нет\n2. Два?\nа) да\nб) нет\nОтветы:\n1 — а\n2 – б, а"),
     {"Один? | +да | -нет", "Два? | +да | +нет"}},
    {"keyBlockWithoutItsHeader",
     "q.txt",
     utf8(u"1. Один?\nа) да\nб) нет\n\n2. Два?\nа) да\nб) нет\n\n1. б\n2. а, б"),
     {"Один? | -да | +нет", "Два? | +да | +нет"}},
    {"numberedQuestionsWithoutAnswersStayQuestions",
     "q.txt",
     utf8(u"1. Один?\nа) да\n*б) нет\n\n2. а"),
     {"Один? | -да | +нет"},
     {"5: ответов 0, а у вопроса их должно быть не меньше двух"}},
};

INSTANTIATE_TEST_SUITE_P(Numbered, MoodleRulesTest, testing::ValuesIn(numberedCases), CaseName());

const FileCase moodleXmlCases[] = {
    {"singleAnswerTakesOnlyFullCredit",
     "q.xml",
     "<quiz>\n<question type=\"multichoice\"><questiontext><text>Q?</text></questiontext>\n"
     "<single>true</single>\n"
     "<answer fraction=\"100\"><text>right</text></answer>\n"
     "<answer fraction=\"50\"><text>half</text></answer>\n"
     "<answer fraction=\"0\"><text>wrong</text></answer>\n"
     "</question>\n</quiz>",
     {"Q? | +right | -half | -wrong"},
     {},
     {"Вопрос на строке 2: частичные баллы не переносятся, верным взят только ответ с полным "
      "баллом"}},
    {"severalCorrectKeepsEveryPositiveFraction",
     "q.xml",
     "<quiz><question type=\"multichoice\"><questiontext><text>Q?</text></questiontext>"
     "<single>false</single><answer fraction=\"50\"><text>a</text></answer>"
     "<answer fraction=\"50\"><text>b</text></answer>"
     "<answer fraction=\"-100\"><text>c</text></answer></question></quiz>",
     {"Q? | +a | +b | -c"}},
};

INSTANTIATE_TEST_SUITE_P(MoodleXml, MoodleRulesTest, testing::ValuesIn(moodleXmlCases), CaseName());

// A test whose texts Moodle would read as markup or as GIFT's own signs if written as they stand.
TTest riskyTest()
{
    // A fresh question n has the text "Вопрос n" and two answers, the first of them correct, as
    // question 4 shows when it is read back below. What follows changes just the parts a test
    // needs.
    TTest test = freshTest(4, QString());
    test.question(1).ACount = 3;
    test.question(1).ARight = QStringLiteral("2;");
    // The first answer looks like a GIFT weight of 50 but is a wrong answer's plain text. Written
    // unescaped, it would lose its beginning and gain credit.
    test.question(1).Answers = {QStringLiteral("%50%половина"), QStringLiteral("целое"),
                                QStringLiteral("ноль")};
    test.question(2).ACount = 4;
    // A tag, a character reference, a lone percent sign and a format mark: each has to come back
    // as the letters typed here.
    test.question(2).Answers = {QStringLiteral("<b>"), QStringLiteral("&nbsp;"),
                                QStringLiteral("%без второго"), QStringLiteral("[plain]x")};
    test.question(2).ARight = QStringLiteral("1;2;");
    // With no correct answer the question cannot be written, and both the GIFT and the XML writer
    // must name it as skipped.
    test.question(3).ARight.clear();
    // The flag is set without any picture data, which lets the picture test tell the flag from the
    // image itself.
    test.question(4).HasImage = true;
    return test;
}

TEST(MoodleRulesWrite, giftKeepsTextsAndKeysAndNamesWhatItCannotWrite)
{
    const ExportedQuestions gift = giftBytes(riskyTest());
    const ImportResult back = importQuestionBytes(gift.bytes, QStringLiteral("back.gift"));
    // Question 3 is missing, yet the text of the next one still says 4: numbers inside a
    // question's text do not move when one is skipped.
    EXPECT_EQ(questionSummaries(back),
              QStringList({"Вопрос 1 | -%50%половина | +целое | -ноль",
                           "Вопрос 2 | +<b> | +&nbsp; | -%без второго | -[plain]x",
                           "Вопрос 4 | +Ответ 1 | -Ответ 2"}));
    EXPECT_TRUE(back.problems.empty());
    EXPECT_EQ(gift.skipped, QStringList({"Вопрос 3 не записан: ни один ответ не отмечен верным"}));
}

TEST(MoodleRulesWrite, giftWeighsWrongAnswersAgainstTheRightOnes)
{
    // A percent sign or a square bracket at the start of an answer could be read as a weight or a
    // format mark, so it is written as a character reference: 37 is the percent sign and 91 the
    // bracket. The # in the reference has a backslash because # is itself a GIFT sign.
    const QString gift = QString::fromUtf8(giftBytes(riskyTest()).bytes);
    // Two right and two wrong: ticking everything earns 50 + 50 - 50 - 50.
    EXPECT_TRUE(gift.contains(QStringLiteral("~%50%&lt;b&gt;\n~%50%&amp;nbsp;\n"
                                             "~%-50%&\\#37;без второго\n~%-50%&\\#91;plain]x\n")))
        << gift.toStdString();
}

TEST(MoodleRulesWrite, formatsWithoutPicturesNameEveryQuestionThatHasOne)
{
    // The vector counts from 0 and questions from 1, so pictures[1] belongs to question 2. That
    // question has an image and question 4 has the flag alone; either is enough to be named.
    std::vector<QImage> pictures(4);
    pictures[1] = QImage(2, 2, QImage::Format_RGB32);
    EXPECT_EQ(picturesLeftBehind(riskyTest(), pictures, QStringLiteral("GIFT")),
              QStringList({"Вопрос 2 записан без рисунка: в формате GIFT рисунков нет",
                           "Вопрос 4 записан без рисунка: в формате GIFT рисунков нет"}));
}

TEST(MoodleRulesWrite, moodleXmlNamesTheQuestionWithoutACorrectAnswer)
{
    const ExportedQuestions xml = moodleXmlBytes(riskyTest(), {});
    EXPECT_EQ(xml.skipped, QStringList({"Вопрос 3 не записан: ни один ответ не отмечен верным"}));
    // Four questions less the skipped one leave 3 to read back.
    EXPECT_EQ(importQuestionBytes(xml.bytes, QStringLiteral("back.xml")).questions.size(), 3u);
}

// Tests with every character a format treats specially, in every place, with one to all answers
// correct.
TTest generatedTest()
{
    static const QStringList risky{u"="_qs,      u"~"_qs,        u"#"_qs,    u"{"_qs,    u"}"_qs,
                                   u":"_qs,      u"\\"_qs,       u"%"_qs,    u"<"_qs,    u">"_qs,
                                   u"&"_qs,      u"|||"_qs,      u"%50%"_qs, u"&lt;"_qs, u"//"_qs,
                                   u"[html]"_qs, u"ANSWER: A"_qs};
    // The 17 signs are gone through twice, giving 34 questions. The first round has one correct
    // answer in each question, and the second may have several.
    TTest test = freshTest(qint32(risky.size()) * 2, QString());
    for (qint32 n = 1; n <= test.QCount; ++n) {
        TQuestion &q = test.question(n);
        const QString sign = risky[(n - 1) % risky.size()];
        // The count runs through 2 to 6, the whole range a question may have.
        q.ACount = 2 + n % 5;
        std::array<bool, MaxAnswers> marks{};
        // The first condition marks one answer in each question, so none is left without a key. In
        // the second round answers where n + k is even are marked too. For n = 18 there are 5
        // answers: 18 % 5 marks k = 3, and the even rule adds 0, 2 and 4, so answers 1, 3, 4 and 5
        // are correct.
        for (int k = 0; k < q.ACount; ++k)
            marks[k] = k == n % q.ACount || (n > risky.size() && (n + k) % 2 == 0);
        q.ARight = buildAnswerKey(marks, q.ACount);
        // Spaces at both ends, a line break and an indent after it test what each format does with
        // white space. The sign goes in last, so a percent sign in it is not taken for a place
        // marker.
        q.QText = QStringLiteral(" Вопрос %1 %2x\r\n  вторая %2 строка ").arg(n).arg(sign);
        // Here the sign goes in before the number. That works even for %50%, since arg fills the
        // lowest marker left, and %2 is lower than %50. Odd k puts spaces around the answer, while
        // even k starts it with the sign.
        for (int k = 0; k < q.ACount; ++k)
            q.Answers[k] = (k % 2 ? QStringLiteral(" %1 ответ%2 ") : QStringLiteral("%1ответ %2"))
                               .arg(sign)
                               .arg(k);
    }
    return test;
}

struct RoundTrip
{
    const char *name;
    const char *fileName;
    // The writer under test, called with the test alone.
    ExportedQuestions (*write)(const TTest &);
    // The three flags state what the format can carry; the expected result is worked out from them
    // and not from what the writer returned.
    bool keepsLineBreaks;
    bool keepsSeveralCorrect;
    bool keepsOuterSpaces;

    friend void PrintTo(const RoundTrip &c, std::ostream *os) { *os << c.name; }
};

// Gives the XML writer the one-argument shape that RoundTrip::write needs, with no pictures
// passed.
ExportedQuestions moodleXmlOf(const TTest &test)
{
    return moodleXmlBytes(test, {});
}

class RoundTripTest : public testing::TestWithParam<RoundTrip>
{
};

// Moodle trims the spaces around a GIFT or Aiken text; its XML keeps them as no-break spaces.
TEST_P(RoundTripTest, keepsWhatTheFormatCarriesAndNamesTheRest)
{
    const RoundTrip &format = GetParam();
    const TTest test = generatedTest();
    const ExportedQuestions written = format.write(test);
    const ImportResult back =
        importQuestionBytes(written.bytes, QString::fromLatin1(format.fileName));
    EXPECT_TRUE(back.problems.empty()) << problemSummaries(back).join(u'\n').toStdString();

    QStringList expected;
    qsizetype skipped = 0;
    for (const TQuestion &q : test.Questions) {
        // Each correct answer adds one semicolon to the key, so more than one means several are
        // correct.
        const bool several = q.ARight.count(u';') > 1;
        if (several && !format.keepsSeveralCorrect) {
            ++skipped;
            continue;
        }
        // The losses are applied to a copy, in step with the flags, so the summary below describes
        // the question as it should look after the trip.
        TQuestion carried = q;
        if (!format.keepsLineBreaks)
            carried.QText.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        // Only the outer spaces go. Those inside, such as the indent after a joined line break,
        // must still match.
        if (!format.keepsOuterSpaces) {
            carried.QText = carried.QText.trimmed();
            for (QString &answer : carried.Answers)
                answer = answer.trimmed();
        }
        expected.append(questionSummary(carried));
    }
    EXPECT_EQ(questionSummaries(back), expected);
    // For Aiken this comes to 13: of the 17 questions in the second round, numbers 20, 25, 30 and
    // 31 still have one correct answer. The other two formats must skip nothing.
    EXPECT_EQ(written.skipped.size(), skipped) << written.skipped.join(u'\n').toStdString();
}

// The flags are in the order line breaks, several correct answers, outer spaces. The file names
// have endings that lead the import back to the format just written.
INSTANTIATE_TEST_SUITE_P(
    Formats, RoundTripTest,
    testing::Values(RoundTrip{"gift", "back.gift", giftBytes, true, true, false},
                    RoundTrip{"moodleXml", "back.xml", moodleXmlOf, true, true, true},
                    RoundTrip{"aiken", "back.txt", aikenBytes, false, false, false}),
    CaseName());

} // namespace
