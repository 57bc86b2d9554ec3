#pragma once

#include "model/test.h"
#include "results/classattempt.h"
#include "results/figures.h"
#include "results/students.h"

#include <vector>

// Everything the teacher is shown about one class's attempts at one version of a test.
struct ClassAnalysis
{
    std::vector<StudentResult> students; // one per student, counting the chosen attempt
    std::vector<std::size_t> unfinished; // attempts interrupted or still in progress
    std::vector<QuestionFigures> questions;
    TestFigures test;
};

// Analyses attempts, all made with test (its questions read, so the keys and times are known).
ClassAnalysis analyseClass(const TTest &test, const std::vector<ClassAttempt> &attempts,
                           AttemptChoice choice);
