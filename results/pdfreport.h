#pragma once

#include "results/classanalysis.h"
#include "results/resultsgroup.h"

#include <QByteArray>

// The report for the school: the test's figures, the grades as a chart, the students, the
// questions with their flags and a chart of them, and the analysis of responses.
QByteArray resultsPdf(const ResultsGroup &group, const ClassAnalysis &analysis);
