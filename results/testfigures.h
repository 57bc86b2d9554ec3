#pragma once

#include "results/figures.h"
#include "results/scoretable.h"
#include "results/students.h"

// The figures of the whole test over the class: the spread of the correct counts, its
// reliability and the grades given. questions are the figures of the same scores.
TestFigures analyseTest(const ScoreTable &scores, const std::vector<QuestionFigures> &questions,
                        const std::vector<StudentResult> &students);
