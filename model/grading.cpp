/*
 * Turns a test's three upper bounds into grades. Each band starts one above the bound before it,
 * so the bands adjoin, while gradeFor compares a count with the bounds directly and ignores band
 * states.
 */
#include "model/grading.h"

#include <algorithm>

namespace {

GradingBand band(qint32 grade, qint64 from, qint64 to)
{
    using State = GradingBand::State;
    // With max2 = 3, a max3 of 3 gives 4 to 3, Empty; a max3 of 2 gives 4 to 2, Reversed.
    const State state = to >= from ? State::Fine : to == from - 1 ? State::Empty : State::Reversed;
    return {grade, from, to, state};
}

} // namespace

std::array<GradingBand, 4> gradingBands(qint64 questionCount, qint64 max2, qint64 max3, qint64 max4)
{
    return {band(2, 0, max2), band(3, max2 + 1, max3), band(4, max3 + 1, max4),
            band(5, max4 + 1, questionCount)};
}

std::array<GradingBand, 4> gradingBands(const TTest &test)
{
    return gradingBands(test.QCount, test.Max2, test.Max3, test.Max4);
}

std::array<qint32, 3> boundsInDefaultProportions(qint32 questionCount)
{
    const TTest defaults = defaultHeader();
    const std::array<qint64, 3> shares{defaults.Max2, defaults.Max3, defaults.Max4};
    std::array<qint32, 3> bounds{};
    qint64 ceiling = std::max(questionCount - 1, 0);
    // Runs from Max4 down, since each bound caps the next lower one.
    for (std::size_t k = shares.size(); k-- > 0;) {
        // Integer rounding, halves upward: a share of 5 in 20 for 10 questions is (100 + 20) / 40
        // = 3.
        const qint64 rounded =
            (2 * qint64(questionCount) * shares[k] + defaults.QCount) / (2 * defaults.QCount);
        bounds[k] = qint32(std::clamp<qint64>(rounded, 0, ceiling));
        ceiling = bounds[k];
    }
    return bounds;
}

qint32 gradeFor(const TTest &test, qint64 correctCount)
{
    if (correctCount <= test.Max2)
        return 2;
    if (correctCount <= test.Max3)
        return 3;
    if (correctCount <= test.Max4)
        return 4;
    return 5;
}

QString gradeName(const TTest &test, qint32 grade)
{
    switch (grade) {
    case 2:
        return test.Res2;
    case 3:
        return test.Res3;
    case 4:
        return test.Res4;
    case 5:
        return test.Res5;
    default:
        return {};
    }
}
