/*
 * Checks how a count of right answers becomes a grade from 2 to 5, and how the same bounds are
 * described as bands. Both views are asked about the same counts, so the grade given and the band
 * shown cannot drift apart.
 */
#include "model/grading.h"

#include <gtest/gtest.h>

namespace {

// Each bound is the highest count that still earns its grade; with 3, 6 and 8, a count of 9 is
// above them all and earns 5. No questions are added, as grading reads only the header.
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
        // Bands are ordered from grade 2 upwards, so grade 4 is at index 2.
        const auto &band = bands[std::size_t(c.grade - 2)];
        EXPECT_GE(c.correct, band.from) << c.correct;
        EXPECT_LE(c.correct, band.to) << c.correct;
    }
}

// With bounds 5, 2 and 8, a count of 4 is within the first and gets 2. A count of 6 is above 5 and
// 2 but within 8, so it gets 4. Grade 3 would need more than 5 and at most 2, hence its band is
// Reversed.
TEST(Grading, boundsOutOfOrderStillGiveTheLowestGradeThatFits)
{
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

} // namespace
