/*
 * Scores an attempt by comparing the marks on each question with the test's key, then derives the
 * grade from the number of right answers.
 */
#include "attempt/scoring.h"

#include "model/answerkey.h"
#include "model/grading.h"

#include <algorithm>

bool isAnsweredRight(const TQuestion &question, const std::vector<qint32> &chosen)
{
    // With 3 answers in use, a key that also names answer 4 does not make 4 correct, so marking 4
    // is wrong.
    const qint32 answerCount = answersInUse(question);
    for (qint32 k = 1; k <= MaxAnswers; ++k) {
        const bool correct = k <= answerCount && isMarkedCorrect(question.ARight, k);
        const bool marked = std::find(chosen.begin(), chosen.end(), k) != chosen.end();
        if (correct != marked)
            return false;
    }
    // The loop never looks at marks outside its range, so a stray 0 or 7 is turned down here.
    return std::all_of(chosen.begin(), chosen.end(), [](qint32 k) { return k >= 1 && k <= 6; });
}

void scoreAttempt(Attempt &attempt, const TTest &test)
{
    qint32 correct = 0;
    for (AnsweredQuestion &answered : attempt.questions) {
        // Indexes count from 1, hence the - 1 below. The check comes first so an index the test
        // lacks never reaches the vector.
        const bool known = answered.index >= 1 && answered.index <= qint64(test.Questions.size());
        answered.right =
            known && isAnsweredRight(test.Questions[answered.index - 1], answered.chosen);
        correct += answered.right ? 1 : 0;
    }
    attempt.correctCount = correct;
    attempt.grade = gradeFor(test, correct);
    attempt.gradeName = gradeName(test, attempt.grade);
}
