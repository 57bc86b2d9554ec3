#pragma once

#include "attempt/attempt.h"
#include "model/test.h"

#include <vector>

// A question is answered right only when exactly its correct answers are marked; answers above
// its count do not exist and so can never be among them.
bool isAnsweredRight(const TQuestion &question, const std::vector<qint32> &chosen);

// Marks every answered question of attempt against test and sets the correct count, the grade
// and its name by the test's grading bands. Questions the test lacks count as wrong.
void scoreAttempt(Attempt &attempt, const TTest &test);
