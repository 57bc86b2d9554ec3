/*
 * Checks how a number of right answers becomes a grade from 2 to 5, and how bounds are scaled to
 * another number of questions. Each bound is the last count that still gets its grade, and
 * anything above Max4 is a 5. gradeFor and gradingBands are checked on the same cases, so the
 * grade given and the bands shown cannot drift apart.
 */
#include "model/grading.h"

#include <gtest/gtest.h>

namespace {

// The question table stays empty: these checks need just the count, the bounds and the grade
// names.
TTest testWithBounds(qint32 count, qint32 max2, qint32 max3, qint32 max4)
{
    TTest test;
    test.QCount = count;
    test.Max2 = max2;
    test.Max3 = max3;
    test.Max4 = max4;
    test.Res2 = QStringLiteral("неуд");
    test.Res3 = QStringLiteral("удовл");
    test.Res4 = QStringLiteral("хор");
    test.Res5 = QStringLiteral("отл");
    return test;
}

struct GradeCase
{
    qint64 correct;
    qint32 grade;
};

// Every band edge of the bounds 10 / 3 / 6 / 8: the last count of a band and the first of the next.
TEST(Grading, everyBandEdgeGivesItsGrade)
{
    const TTest test = testWithBounds(10, 3, 6, 8);
    const GradeCase cases[] = {{0, 2}, {3, 2}, {4, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5}};
    for (const GradeCase &c : cases) {
        EXPECT_EQ(gradeFor(test, c.correct), c.grade) << c.correct;
        const auto bands = gradingBands(test);
        // The bands start at grade 2, so grade 4 is at index 2.
        const auto &band = bands[std::size_t(c.grade - 2)];
        EXPECT_GE(c.correct, band.from) << c.correct;
        EXPECT_LE(c.correct, band.to) << c.correct;
    }
}

TEST(Grading, boundsOutOfOrderStillGiveTheLowestGradeThatFits)
{
    // 4 is within Max2 and gets a 2. 6 is above 5 and 2 but within 8, so it gets a 4. Grade 3
    // would run from 6 down to 2, hence Reversed.
    const TTest test = testWithBounds(10, 5, 2, 8);
    EXPECT_EQ(gradeFor(test, 4), 2);
    EXPECT_EQ(gradeFor(test, 6), 4);
    EXPECT_EQ(gradingBands(test)[1].state, GradingBand::State::Reversed);
}

TEST(Grading, namesComeFromTheTest)
{
    const TTest test = testWithBounds(10, 3, 6, 8);
    EXPECT_EQ(gradeName(test, 2), QStringLiteral("неуд"));
    EXPECT_EQ(gradeName(test, 5), QStringLiteral("отл"));
    EXPECT_TRUE(gradeName(test, 6).isEmpty());
}

struct ProportionCase
{
    qint32 count;
    std::array<qint32, 3> bounds;
};

// The default bounds 1 / 3 / 5 of 10 questions, scaled; no band is ever reversed, every count
// has a grade, and all of the questions right is a 5.
TEST(Grading, boundsForAnotherCountKeepTheDefaultProportions)
{
    // Seven questions give 0.7, 2.1 and 3.5, rounded to 1, 2 and 4. For one question the last
    // bound stays 0, since at 1 a full score would not reach a 5.
    const ProportionCase cases[] = {{10, {1, 3, 5}}, {20, {2, 6, 10}}, {200, {20, 60, 100}},
                                    {7, {1, 2, 4}},  {4, {0, 1, 2}},   {3, {0, 1, 2}},
                                    {2, {0, 1, 1}},  {1, {0, 0, 0}}};
    for (const ProportionCase &c : cases) {
        const std::array<qint32, 3> bounds = boundsInDefaultProportions(c.count);
        EXPECT_EQ(bounds, c.bounds) << c.count;
        const TTest test = testWithBounds(c.count, bounds[0], bounds[1], bounds[2]);
        for (const GradingBand &band : gradingBands(test))
            EXPECT_NE(band.state, GradingBand::State::Reversed) << c.count << ' ' << band.grade;
        EXPECT_EQ(gradeFor(test, c.count), 5) << c.count;
        EXPECT_EQ(gradeFor(test, 0), 2) << c.count;
    }
}

} // namespace
