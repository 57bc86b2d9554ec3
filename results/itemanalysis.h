#pragma once

#include "model/test.h"
#include "results/figures.h"
#include "results/scoretable.h"

// Facility, discrimination, the analysis of responses, blanks, timeouts and mean seconds of each
// of the test's questions over the class in scores; flags are left to questionFlags.
std::vector<QuestionFigures> analyseQuestions(const TTest &test, const ScoreTable &scores);
