#pragma once

#include "results/classanalysis.h"
#include "results/resultsgroup.h"
#include "results/resultstable.h"

// The tables of one group's analysis, as the window shows them and the exports write them.

// One row per student, the counted attempt's figures, and every attempt's correct count.
ResultsTable studentsTable(const ResultsGroup &group, const ClassAnalysis &analysis);
// The interrupted and unfinished attempts, listed apart from the grades.
ResultsTable unfinishedTable(const ResultsGroup &group, const ClassAnalysis &analysis);
// One row per question: its figures and its flags' reasons.
ResultsTable questionsTable(const ClassAnalysis &analysis);
// One row per answer of every question: how many chose it.
ResultsTable responsesTable(const ClassAnalysis &analysis);
// The test's figures and the grade counts, as label and value.
ResultsTable summaryTable(const ResultsGroup &group, const ClassAnalysis &analysis);
