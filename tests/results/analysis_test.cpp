/*
 * Checks the class analysis against figures worked by hand for a small fixture class. Nine
 * attempts go through analyseClass, which picks one finished attempt per student and derives from
 * those the figures of each question, the test and each student. The tests then compare numbers,
 * flags and their Russian wording, and see how the choice of attempt changes the result. Separate
 * tests cover a class with no finished attempt and the writing of numbers.
 */
#include "model/grading.h"
#include "results/classanalysis.h"
#include "results/figuretext.h"
#include "tests/results/classfixture.h"

#include <gtest/gtest.h>

namespace {

using Kind = QuestionFlag::Kind;

// Loads the fixture class afresh for each test. If an assertion in SetUp fails, the test body does
// not run.
class FixtureClass : public testing::Test
{
protected:
    void SetUp() override
    {
        // Every figure below is of these nine files; a file refused would change them all.
        ASSERT_EQ(m_group.attempts.size(), 9u);
        ASSERT_TRUE(m_group.testMatches);
    }

    ClassAnalysis analyse(AttemptChoice choice = AttemptChoice::Best) const
    {
        return analyseClass(m_group.test, m_group.attempts, choice);
    }

    ResultsGroup m_group = fixtureGroup();
    // These refer into m_group, which stands before them so that it is built first.
    const TTest &m_test = m_group.test;
    const std::vector<ClassAttempt> &m_attempts = m_group.attempts;
};

// Expected figures for one question. Shares are out of the six students counted. A timeout is
// counted apart from a blank, so the counts may exceed six: question 4 has five responses, one
// blank and one timeout.
struct QuestionCase
{
    qint32 number;
    double facility;
    std::optional<double> discrimination;
    std::vector<qint32> responses; // how many chose answers 1, 2, …
    std::vector<qint32> rightAnswers;
    qint32 blank;
    qint32 timedOut;
    double meanSeconds;
    std::vector<Kind> flags;
};

TEST_F(FixtureClass, everyQuestionsFiguresAndFlagsAreThoseWorkedByHand)
{
    // Discrimination is the correlation between getting the question right and the score on the
    // other four. For question 2, one student of six is right and scores 3 elsewhere, while all
    // six score 16 elsewhere: 6 × 3 - 1 × 16 = 2, over the root of 5 × 32 = 160. Question 1 has
    // none, because everyone is right and nothing varies. Question 3 has two right answers, so its
    // responses add up to ten.
    const QuestionCase cases[] = {
        {1,
         1.0,
         std::nullopt,
         {6, 0, 0},
         {1},
         0,
         0,
         95 / 6.0,
         {Kind::TooEasy, Kind::AnswerNeverChosen, Kind::AnswerNeverChosen}},
        {2,
         1 / 6.0,
         2 / std::sqrt(160.0),
         {1, 1, 3, 0},
         {2},
         1,
         0,
         170 / 6.0,
         {Kind::TooHard, Kind::LowDiscrimination, Kind::WrongAnswerPreferred,
          Kind::AnswerNeverChosen}},
        {3,
         0.5,
         -6 / std::sqrt(396.0),
         {5, 2, 3},
         {1, 3},
         0,
         1,
         260 / 6.0,
         {Kind::LowDiscrimination}},
        {4, 0.5, 6 / std::sqrt(180.0), {2, 3}, {2}, 1, 1, 128 / 6.0, {}},
        {5,
         4 / 6.0,
         8 / std::sqrt(136.0),
         {1, 1, 0, 4},
         {4},
         0,
         0,
         21.0,
         {Kind::AnswerNeverChosen}},
    };
    const ClassAnalysis analysis = analyse();
    ASSERT_EQ(analysis.questions.size(), std::size(cases));
    for (const QuestionCase &c : cases) {
        SCOPED_TRACE(c.number);
        const QuestionFigures &q = analysis.questions[std::size_t(c.number - 1)];
        EXPECT_EQ(q.number, c.number);
        EXPECT_DOUBLE_EQ(q.facility, c.facility);
        // Must agree before the value is read, as an absent figure is a valid result.
        ASSERT_EQ(q.discrimination.has_value(), c.discrimination.has_value());
        if (c.discrimination) {
            EXPECT_NEAR(*q.discrimination, *c.discrimination, 1e-12);
        }
        ASSERT_EQ(q.responses.size(), c.responses.size());
        std::vector<qint32> rightAnswers;
        for (const AnswerCount &answer : q.responses) {
            EXPECT_EQ(answer.count, c.responses[std::size_t(answer.answer - 1)]) << answer.answer;
            EXPECT_DOUBLE_EQ(answer.share, answer.count / 6.0);
            if (answer.correct)
                rightAnswers.push_back(answer.answer);
        }
        EXPECT_EQ(rightAnswers, c.rightAnswers);
        EXPECT_EQ(q.blank, c.blank);
        EXPECT_DOUBLE_EQ(q.blankShare, c.blank / 6.0);
        EXPECT_EQ(q.timedOut, c.timedOut);
        EXPECT_DOUBLE_EQ(q.timedOutShare, c.timedOut / 6.0);
        EXPECT_NEAR(q.meanSeconds, c.meanSeconds, 1e-12);
        // The order of flags counts too: difficulty, discrimination, a preferred wrong answer,
        // then one flag for each answer never chosen.
        std::vector<Kind> kinds;
        for (const QuestionFlag &flag : q.flags)
            kinds.push_back(flag.kind);
        EXPECT_EQ(kinds, c.flags);
    }
}

TEST_F(FixtureClass, testFiguresAreThoseWorkedByHand)
{
    // The scores are 1, 2, 3, 3, 4, 4: sum 17, median 3, and squared deviations adding up to 41/6.
    // The standard deviation divides these by 5, giving 41/30 under the root. KR-20 divides by 6
    // instead: with 31/36 as the sum of right share times wrong share, it is 5/4 × (1 - 31/41) =
    // 25/82. The standard error multiplies the deviation by the root of 1 - 25/82.
    const TestFigures figures = analyse().test;
    EXPECT_EQ(figures.students, 6);
    EXPECT_DOUBLE_EQ(figures.mean, 17 / 6.0);
    EXPECT_DOUBLE_EQ(figures.median, 3.0);
    ASSERT_TRUE(figures.standardDeviation && figures.kr20 && figures.standardError);
    EXPECT_NEAR(*figures.standardDeviation, std::sqrt(41 / 30.0), 1e-12);
    EXPECT_NEAR(*figures.kr20, 25 / 82.0, 1e-12);
    EXPECT_NEAR(*figures.standardError, std::sqrt(41 / 30.0) * std::sqrt(57 / 82.0), 1e-12);
    // Counts run from grade 2 up to grade 5.
    EXPECT_EQ(figures.gradeCounts, (std::array<qint32, 4>{1, 1, 2, 2}));
}

TEST_F(FixtureClass, flagsGiveTheirReasonsInRussian)
{
    const ClassAnalysis analysis = analyse();
    QStringList reasons;
    for (const QuestionFigures &q : analysis.questions) {
        for (const QuestionFlag &flag : q.flags)
            reasons << QStringLiteral("%1: %2").arg(q.number).arg(flag.reason);
    }
    // Figures are rounded for the reader: 1/6 becomes 17 % and -0.3015 becomes -0,30. Question 4
    // has no flags and so no line.
    const QStringList expected = {
        QStringLiteral("1: Лёгкий вопрос: верно ответили 100 % (больше 90 %)"),
        QStringLiteral("1: Ответ 2 никто не выбрал"),
        QStringLiteral("1: Ответ 3 никто не выбрал"),
        QStringLiteral("2: Трудный вопрос: верно ответили 17 % (меньше 30 %)"),
        QStringLiteral("2: Плохо отличает сильных от слабых: дискриминация 0,16 (меньше 0,2)"),
        QStringLiteral("2: Неверный ответ 3 выбирают чаще верного (50 %)"),
        QStringLiteral("2: Ответ 4 никто не выбрал"),
        QStringLiteral("3: Плохо отличает сильных от слабых: дискриминация -0,30 (меньше 0,2)"),
        QStringLiteral("5: Ответ 3 никто не выбрал"),
    };
    EXPECT_EQ(reasons, expected);
}

// Right answers counted for the two students who took the test twice, and the class mean that
// follows. The other four add 11, so the means are (11 + 1 + 3) / 6, (11 + 3 + 2) / 6 and (11 + 3
// + 3) / 6.
struct ChoiceCase
{
    AttemptChoice choice;
    qint32 борисов;
    qint32 дмитриева;
    double mean;
};

TEST_F(FixtureClass, theTeachersChoiceOfAttemptDecidesWhatCounts)
{
    const ChoiceCase cases[] = {
        {AttemptChoice::First, 1, 3, 15 / 6.0},
        {AttemptChoice::Last, 3, 2, 16 / 6.0},
        {AttemptChoice::Best, 3, 3, 17 / 6.0},
    };
    for (const ChoiceCase &c : cases) {
        const ClassAnalysis analysis = analyse(c.choice);
        ASSERT_EQ(analysis.students.size(), 6u);
        // In journal order: Андреева, Борисов, Васильева, Григорьев, Дмитриева, Егоров.
        const StudentResult &b = analysis.students[1];
        const StudentResult &d = analysis.students[4];
        // counted is an index into the group's attempts, not into the student's own list, which
        // keeps both attempts whatever the choice.
        EXPECT_EQ(m_attempts[b.counted].surname, QStringLiteral("Борисов"));
        EXPECT_EQ(b.attempts.size(), 2u);
        EXPECT_EQ(b.correctCount, c.борисов);
        EXPECT_EQ(d.correctCount, c.дмитриева);
        EXPECT_DOUBLE_EQ(analysis.test.mean, c.mean);
    }
}

TEST_F(FixtureClass, studentsCarryTheirGradeAndTheInterruptedAreListedApart)
{
    const ClassAnalysis analysis = analyse();
    const qint32 grades[] = {5, 4, 5, 3, 4, 2};
    for (std::size_t i = 0; i < analysis.students.size(); ++i) {
        EXPECT_EQ(analysis.students[i].grade, grades[i]) << i;
        EXPECT_EQ(analysis.students[i].gradeName, gradeName(m_test, grades[i])) << i;
    }
    EXPECT_EQ(m_attempts[analysis.students[5].counted].secondsTaken(), 30 + 20 + 60 + 28 + 40 + 5);
    // The interrupted attempt appears here by its index and adds no seventh student.
    ASSERT_EQ(analysis.unfinished.size(), 1u);
    EXPECT_EQ(m_attempts[analysis.unfinished[0]].surname, QStringLiteral("Жукова"));
}

TEST(ClassAnalysis, aClassWithoutFinishedAttemptsHasNoFiguresToFlag)
{
    const TTest test = fixtureGroup().test;
    ClassAttempt interrupted;
    interrupted.state = ClassAttempt::State::Interrupted;
    const ClassAnalysis analysis = analyseClass(test, {interrupted}, AttemptChoice::Best);
    EXPECT_TRUE(analysis.students.empty());
    EXPECT_EQ(analysis.test.students, 0);
    EXPECT_FALSE(analysis.test.standardDeviation);
    // With nobody counted, a right share of zero must not read as too hard, nor each answer as
    // never chosen.
    for (const QuestionFigures &q : analysis.questions)
        EXPECT_TRUE(q.flags.empty()) << q.number;
}

struct TextCase
{
    double value;
    QString decimal;
    QString percent;
};

TEST(FigureText, numbersAreWrittenAsARussianReaderWritesThem)
{
    // A tiny negative value loses its minus sign when it rounds to zero, and thousands are not
    // separated. Percentages are made from shares, so 0.1581 gives 16 %.
    const TextCase cases[] = {
        {0.1581, QStringLiteral("0,16"), QStringLiteral("16 %")},
        {-0.001, QStringLiteral("0,00"), QStringLiteral("0 %")},
        {1.0, QStringLiteral("1,00"), QStringLiteral("100 %")},
        {1234.5, QStringLiteral("1234,50"), QStringLiteral("123450 %")},
    };
    for (const TextCase &c : cases) {
        EXPECT_EQ(decimalText(c.value), c.decimal);
        EXPECT_EQ(percentText(c.value), c.percent);
    }
    // A missing figure is shown as a dash, which keeps it distinct from a real 0,00.
    EXPECT_EQ(decimalText(std::optional<double>{}), QStringLiteral("—"));
}

} // namespace
