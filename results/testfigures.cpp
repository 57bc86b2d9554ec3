/*
 * Computes the whole-test figures from the students' totals, the question figures and the grades.
 * Figures that need more students than there are stay unset, because the function returns early.
 */
#include "results/testfigures.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes its own copy because nth_element reorders it.
double median(std::vector<qint32> values)
{
    if (values.empty())
        return 0;
    const std::size_t middle = values.size() / 2;
    std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(middle));
    if (values.size() % 2 != 0)
        return values[middle];
    // Nothing before middle exceeds values[middle], so the lower middle value is the largest of
    // that front part: 4, 1, 3, 2 gives 2 and 3, hence 2.5.
    const qint32 below = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle));
    return (below + values[middle]) / 2.0;
}

// Item variances p(1 - p) and the total's over n, not n - 1: the two must agree for
// the result to be Cronbach's alpha.
std::optional<double> kr20(const std::vector<QuestionFigures> &questions, double totalVariance)
{
    const double items = double(questions.size());
    if (items < 2 || totalVariance <= 0)
        return std::nullopt;
    double itemVariances = 0;
    for (const QuestionFigures &q : questions)
        itemVariances += q.facility * (1 - q.facility);
    // Two questions of facility 0.5 with a total variance of 1 give 2 / 1 * (1 - 0.5 / 1) = 1.
    return items / (items - 1) * (1 - itemVariances / totalVariance);
}

} // namespace

TestFigures analyseTest(const ScoreTable &scores, const std::vector<QuestionFigures> &questions,
                        const std::vector<StudentResult> &students)
{
    TestFigures figures;
    const qint32 n = scores.students();
    figures.students = n;
    std::vector<qint32> totals(static_cast<std::size_t>(n));
    double sum = 0;
    for (qint32 s = 0; s < n; ++s) {
        totals[std::size_t(s)] = scores.total(s);
        sum += scores.total(s);
    }
    for (const StudentResult &student : students) {
        // Grades 2 to 5 fill slots 0 to 3; others are not counted.
        if (student.grade >= 2 && student.grade <= 5)
            ++figures.gradeCounts[std::size_t(student.grade - 2)];
    }
    if (n == 0)
        return figures;
    figures.mean = sum / n;
    figures.median = median(totals);
    double squares = 0;
    for (qint32 total : totals)
        squares += (total - figures.mean) * (total - figures.mean);
    // One student would make n - 1 zero.
    if (n < 2)
        return figures;
    figures.standardDeviation = std::sqrt(squares / (n - 1));
    figures.kr20 = kr20(questions, squares / n);
    // Rounding can lift the reliability just above 1, and the max keeps the square root from a
    // negative argument.
    if (figures.kr20)
        figures.standardError =
            *figures.standardDeviation * std::sqrt(std::max(0.0, 1 - *figures.kr20));
    return figures;
}
