/*
 * Compares results of small model functions with expected values: line break conversions, the
 * answer key, clock text, the wording of field places and the header of a new test. The tests pass
 * no state to each other, and the looped checks use EXPECT, so one bad row does not stop the rows
 * after it. Each looped check but the one on places names its failing row.
 */
#include "model/answerkey.h"
#include "model/clocktext.h"
#include "model/fieldplace.h"
#include "model/grading.h"
#include "model/linebreaks.h"
#include "model/test.h"
#include "tests/support/corefixtures.h"

namespace {

// text is the input; the other fields are what storedText, editorText, oneLineAnswer and
// oneLineText must make of it.
struct BreakCase
{
    const char16_t *text;
    const char16_t *stored;
    const char16_t *editor;
    // Two spaces for each break: LF CR is two breaks, so it gives four spaces here and two in
    // oneLineText.
    const char16_t *oneLine;
    const char16_t *oneLineText;
};

// Each form a pasted line break can take counts once, wherever it stands.
const BreakCase breakCases[] = {
    {u"", u"", u"", u"", u""},
    {u"a", u"a", u"a", u"a", u"a"},
    {u"a\r\nb", u"a\r\nb", u"a\nb", u"a  b", u"a b"},
    {u"a\nb", u"a\r\nb", u"a\nb", u"a  b", u"a b"},
    {u"a\rb", u"a\r\nb", u"a\nb", u"a  b", u"a b"},
    {u"a\n\rb", u"a\r\n\r\nb", u"a\n\nb", u"a    b", u"a  b"},
    {u"\r\n\r\n", u"\r\n\r\n", u"\n\n", u"    ", u"  "},
    {u"a\r", u"a\r\n", u"a\n", u"a  ", u"a "},
    {u"|||", u"|||", u"|||", u"|||", u"|||"},
};

} // namespace

TEST(LineBreaks, everyFormCountsAsOneBreak)
{
    for (const BreakCase &c : breakCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(storedText(text), QString::fromUtf16(c.stored)) << text.toStdString();
        EXPECT_EQ(editorText(text), QString::fromUtf16(c.editor)) << text.toStdString();
        EXPECT_EQ(oneLineAnswer(text), QString::fromUtf16(c.oneLine)) << text.toStdString();
        EXPECT_EQ(oneLineText(text), QString::fromUtf16(c.oneLineText)) << text.toStdString();
    }
}

// Holds for text already in stored form; a lone \n would come back as \r\n.
TEST(LineBreaks, storedTextComesBackFromTheEditorUnchanged)
{
    const QString stored = QStringLiteral("Первая строка\r\n\r\nтретья\r\n");
    EXPECT_EQ(storedText(editorText(stored)), stored);
}

TEST(AnswerKey, countsOnlyTheCorrectAnswersInUse)
{
    struct Case
    {
        qint32 count;
        const char *key;
        // The count held between 0 and 6: 9 gives 6 and -1 gives 0. Key numbers above it are
        // dropped, so "1;3;" with a count of 2 leaves 1.
        int inUse;
        QList<int> correct;
    };
    // A damaged file may give any count; a tick past the count is no part of the key.
    const Case cases[] = {
        {3, "1;3;", 3, {1, 3}}, {2, "1;3;", 2, {1}}, {9, "6;7;", 6, {6}},
        {-1, "1;", 0, {}},      {4, "", 4, {}},      {6, "2;4;5;6;", 6, {2, 4, 5, 6}},
    };
    for (const Case &c : cases) {
        TQuestion q = defaultQuestion(1);
        q.ACount = c.count;
        q.ARight = QString::fromLatin1(c.key);
        EXPECT_EQ(answersInUse(q), c.inUse) << c.count;
        EXPECT_EQ(correctAnswers(q), c.correct) << c.count << " " << c.key;
        EXPECT_EQ(correctCount(q), c.correct.size()) << c.count << " " << c.key;
    }
}

// Minutes do not roll over into hours: 3660 seconds give 61:00.
TEST(ClockText, givesMinutesAndTwoDigitSeconds)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, "0:00"}, {5, "0:05"}, {60, "1:00"}, {125, "2:05"}, {3660, "61:00"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(clockText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(FieldPlace, namesEveryPlaceInTheAuthorsWords)
{
    using Field = FieldPlace::Field;
    // Numbers appear as given, with nothing added; a grade's number is the third member, with the
    // question left at 0.
    const std::pair<FieldPlace, const char *> cases[] = {
        {{Field::TestName}, "название теста"},
        {{Field::Discipline}, "дисциплина"},
        {{Field::Password}, "пароль"},
        {{Field::Description}, "описание теста"},
        {{Field::GradeName, 0, 4}, "название оценки 4"},
        {{Field::QuestionText, 12}, "вопрос 12, текст"},
        {{Field::AnswerKey, 3}, "вопрос 3, ключ ответов"},
        {{Field::Answer, 200, 6}, "вопрос 200, ответ 6"},
    };
    for (const auto &[place, words] : cases)
        EXPECT_EQ(place.describe(), QString::fromUtf8(words));
}

TEST(DefaultHeader, isANewTestWhoseBandsEachHoldACount)
{
    const TTest test = defaultHeader();
    EXPECT_EQ(test.TestName, QStringLiteral("Новый тест"));
    // The count is set while the list is still empty, so Questions cannot be indexed up to QCount
    // yet.
    EXPECT_EQ(test.QCount, 10);
    EXPECT_TRUE(test.Questions.empty());
    EXPECT_EQ(gradeName(test, 2), QStringLiteral("Неудовлетворительно"));
    EXPECT_EQ(gradeName(test, 5), QStringLiteral("Отлично"));
    for (const GradingBand &band : gradingBands(test))
        EXPECT_EQ(band.state, GradingBand::State::Fine) << band.grade;
}
