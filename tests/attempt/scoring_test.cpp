/*
 * Checks how chosen answers are judged and turned into a grade, for one question through
 * isAnsweredRight and for a whole attempt through scoreAttempt. The attempts carry stored right
 * flags that can be wrong, so the scorer has to work them out afresh from the test's keys.
 */
#include "attempt/scoring.h"
#include "model/grading.h"
#include "tests/attempt/attemptfixtures.h"

#include <gtest/gtest.h>

namespace {

struct RightCase
{
    QString key;
    qint32 answerCount;
    std::vector<qint32> chosen;
    bool right;
};

TEST(Scoring, onlyExactlyTheCorrectAnswersAreRight)
{
    const RightCase cases[] = {
        {"1;3;", 4, {1, 3}, true},
        {"1;3;", 4, {3, 1}, true},
        {"1;3;", 4, {1}, false},
        {"1;3;", 4, {1, 3, 4}, false},
        {"1;3;", 4, {}, false},
        {"2;", 2, {2}, true},
        {"2;", 2, {1}, false},
        // A key's mark above the answer count belongs to no answer that was shown.
        {"1;5;", 3, {1}, true},
        {"1;5;", 3, {1, 5}, false},
        {"", 3, {}, true},
        {"", 3, {2}, false},
    };
    for (const RightCase &c : cases) {
        TQuestion q = defaultQuestion(1);
        q.ARight = c.key;
        q.ACount = c.answerCount;
        EXPECT_EQ(isAnsweredRight(q, c.chosen), c.right)
            << c.key.toStdString() << " chosen " << c.chosen.size();
    }
}

TEST(Scoring, gradeAtEveryBandEdgeIsTheBandsGrade)
{
    TTest test = freshTest(10, "t.tsf");
    test.Max2 = 3;
    test.Max3 = 6;
    test.Max4 = 8;
    for (const GradingBand &band : gradingBands(test)) {
        // An off-by-one shows at the ends of a band, which here are 0 and 3, 4 and 6, 7 and 8, 9
        // and 10.
        for (const qint64 correct : {band.from, band.to}) {
            Attempt attempt;
            // In both loops the stored flag is the opposite of the truth, so a scorer that relied
            // on it would count 10 minus correct.
            for (qint32 n = 1; n <= correct; ++n)
                attempt.questions.push_back({n, n, {1, 2}, {1}, false, 0});
            for (qint32 n = qint32(correct) + 1; n <= test.QCount; ++n)
                attempt.questions.push_back({n, n, {1, 2}, {2}, true, 0});
            scoreAttempt(attempt, test);
            EXPECT_EQ(attempt.correctCount, correct);
            EXPECT_EQ(attempt.grade, band.grade) << correct;
            EXPECT_EQ(attempt.gradeName, gradeName(test, band.grade));
        }
    }
}

TEST(Scoring, questionsTheTestLacksCountAsWrong)
{
    const TTest test = threeQuestionTest();
    Attempt attempt = twoAnswered();
    // A test of three has no question 7, so the true flag given here must turn false. Question 2
    // alone counts, and one correct answer lies in the grade 3 band, 1 to 1.
    attempt.questions.push_back({7, 3, {1, 2}, {1}, true, 0});
    scoreAttempt(attempt, test);
    EXPECT_TRUE(attempt.questions[0].right);
    EXPECT_FALSE(attempt.questions[1].right);
    EXPECT_FALSE(attempt.questions[2].right);
    EXPECT_EQ(attempt.correctCount, 1);
    EXPECT_EQ(attempt.grade, 3);
}

} // namespace
