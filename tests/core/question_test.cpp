/*
 * Pins down the default question, the blank question table, and the answer key, the text such as
 * "1;3;" that lists the correct answers. Keys are checked in both directions: reading one answer's
 * mark out of a key, and building a key from six flags. The last test joins key and answer count,
 * since a mark counts only for an answer in use.
 */
#include "model/answerkey.h"
#include "model/question.h"
#include "tests/support/corefixtures.h"

TEST(DefaultQuestion, hasTwoAnswersFirstCorrectAndAllSixTexts)
{
    const TQuestion q = defaultQuestion(12);
    EXPECT_EQ(q.Index, 12);
    EXPECT_EQ(q.ACount, 2);
    EXPECT_EQ(q.ARight, QStringLiteral("1;"));
    EXPECT_EQ(q.QText, QStringLiteral("Вопрос 12"));
    EXPECT_EQ(q.Time, 60);
    EXPECT_FALSE(q.HasImage);
    // All six texts are filled although only two answers are in use.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(q.Answers[k - 1], QStringLiteral("Ответ %1").arg(k));
}

TEST(TestTable, allocatesBlankQuestionsForTheCount)
{
    TTest test;
    test.QCount = 200;
    test.allocateQuestions();
    // Questions are numbered from 1, so question(200) is the last entry of a table of 200.
    ASSERT_EQ(test.Questions.size(), 200u);
    EXPECT_EQ(test.question(200), TQuestion{});
}

struct KeyCase
{
    const char *key;
    std::array<bool, 6> marked;
};

class AnswerKeyTest : public testing::TestWithParam<KeyCase>
{
};

TEST_P(AnswerKeyTest, marksExactlyTheListedAnswers)
{
    const QString key = QString::fromUtf8(GetParam().key);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(isMarkedCorrect(key, k), GetParam().marked[k - 1]) << "answer " << k;
}

// The key "12;" marks answer 2 and not answer 1, because it contains "2;" but no "1;". The order
// of marks does not matter, as "6;1;" shows.
INSTANTIATE_TEST_SUITE_P(
    Table, AnswerKeyTest,
    testing::Values(KeyCase{"", {}}, KeyCase{"2;", {false, true, false, false, false, false}},
                    KeyCase{"1;3;", {true, false, true, false, false, false}},
                    KeyCase{"6;1;", {true, false, false, false, false, true}},
                    KeyCase{"12;", {false, true, false, false, false, false}}));

TEST(AnswerKeyBuild, appendsMarkedAnswersInOrderUpToTheCount)
{
    EXPECT_EQ(buildAnswerKey({true, false, true, false, false, false}, 3), QStringLiteral("1;3;"));
    EXPECT_EQ(buildAnswerKey({false, false, false, false, false, false}, 6), QString());
    // Answers 3 and 4 are flagged too, but with a count of 2 they are left out of the key.
    EXPECT_EQ(buildAnswerKey({false, true, true, true, false, false}, 2), QStringLiteral("2;"));
    EXPECT_EQ(buildAnswerKey({true, true, true, true, true, true}, 6),
              QStringLiteral("1;2;3;4;5;6;"));
}

struct InUseCase
{
    qint32 count;
    const char *key;
    int inUse;
    int correct;
};

// A damaged file may give any count; marks beyond the answers in use are not counted.
TEST(AnswersInUse, stayWithinWhatAQuestionHoldsAndCountOnlyTheirMarks)
{
    // The count is held between 0 and 6, so -3 gives 0 and 9 gives 6. In "1;6;" with four answers
    // only the first mark counts, and "3;3;" marks one answer, not two.
    const InUseCase cases[] = {
        {0, "1;", 0, 0},   {-3, "1;", 0, 0},          {2, "", 2, 0},   {4, "1;3;", 4, 2},
        {4, "1;6;", 4, 1}, {9, "1;2;3;4;5;6;", 6, 6}, {6, "7;", 6, 0}, {3, "3;3;", 3, 1},
    };
    for (const InUseCase &c : cases) {
        TQuestion q;
        q.ACount = c.count;
        q.ARight = QString::fromUtf8(c.key);
        EXPECT_EQ(answersInUse(q), c.inUse) << c.count << " " << c.key;
        EXPECT_EQ(correctCount(q), c.correct) << c.count << " " << c.key;
    }
}
