/*
 * Computes each question's figures from the class's scores. analyseQuestions walks the questions
 * in order, and analyseQuestion gathers one question's counts in a single pass over the students,
 * then turns them into shares. Discrimination takes a second pass, which collects the sums that
 * correlation needs.
 */
#include "results/itemanalysis.h"

#include "model/answerkey.h"

#include <cmath>

namespace {

// Pearson's correlation from the sums over n pairs; none when either side does not vary.
std::optional<double> correlation(double n, double sumX, double sumXX, double sumY, double sumYY,
                                  double sumXY)
{
    // Both are variances multiplied by n squared; the numerator below has the same scale, so it
    // cancels. For scores 1, 1, 0, 0 against rests 3, 2, 1, 0 they are 4 and 20, and the result is
    // 8 / sqrt(80), about 0.89.
    const double varianceX = n * sumXX - sumX * sumX;
    const double varianceY = n * sumYY - sumY * sumY;
    // A zero variance would make the division below 0 / 0.
    if (varianceX <= 0 || varianceY <= 0)
        return std::nullopt;
    return (n * sumXY - sumX * sumY) / std::sqrt(varianceX * varianceY);
}

// Also gives the mean seconds, as a sum over the students; an empty class yields 0 instead of a
// division by zero.
double shareOf(qint64 count, qint32 students)
{
    return students == 0 ? 0.0 : double(count) / students;
}

// The item's score against the rest of the test, so the item does not correlate with itself.
std::optional<double> discrimination(const ScoreTable &scores, qint32 question)
{
    double right = 0, rest = 0, restSquares = 0, rightRest = 0;
    for (qint32 s = 0; s < scores.students(); ++s) {
        const double x = scores.right(s, question);
        const double y = scores.total(s) - x;
        right += x;
        rest += y;
        restSquares += y * y;
        rightRest += x * y;
    }
    // For a 0/1 score the sum of squares is the sum itself.
    return correlation(scores.students(), right, right, rest, restSquares, rightRest);
}

QuestionFigures analyseQuestion(const TQuestion &question, qint32 number, const ScoreTable &scores)
{
    QuestionFigures figures;
    figures.number = number;
    const qint32 students = scores.students();
    const qint32 answers = answersInUse(question);
    std::array<qint32, MaxAnswers> chosen{};
    qint64 right = 0, seconds = 0;
    for (qint32 s = 0; s < students; ++s) {
        const quint8 marks = scores.chosen(s, number);
        // Bit k stands for answer k + 1, so marks of 5 (binary 101) add one to answers 1 and 3.
        // One student can therefore count towards several answers, and the shares may sum to more
        // than 1.
        for (int k = 0; k < MaxAnswers; ++k)
            chosen[std::size_t(k)] += marks >> k & 1;
        right += scores.right(s, number);
        figures.blank += marks == 0;
        // A question whose Time is 0 never counts as timed out; otherwise every student would
        // reach it.
        figures.timedOut += question.Time > 0 && scores.seconds(s, number) >= question.Time;
        seconds += scores.seconds(s, number);
    }
    figures.facility = shareOf(right, students);
    figures.discrimination = discrimination(scores, number);
    for (qint32 k = 1; k <= answers; ++k) {
        const qint32 count = chosen[std::size_t(k - 1)];
        figures.responses.push_back(
            {k, count, shareOf(count, students), isMarkedCorrect(question.ARight, k)});
    }
    figures.blankShare = shareOf(figures.blank, students);
    figures.timedOutShare = shareOf(figures.timedOut, students);
    figures.meanSeconds = shareOf(seconds, students);
    return figures;
}

} // namespace

std::vector<QuestionFigures> analyseQuestions(const TTest &test, const ScoreTable &scores)
{
    std::vector<QuestionFigures> figures;
    figures.reserve(std::size_t(scores.questions()));
    // Question numbers start at 1 and the Questions vector at 0, hence n - 1.
    for (qint32 n = 1; n <= scores.questions(); ++n)
        figures.push_back(analyseQuestion(test.Questions.at(std::size_t(n - 1)), n, scores));
    return figures;
}
