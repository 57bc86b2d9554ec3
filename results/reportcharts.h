#pragma once

#include "results/classanalysis.h"

#include <QImage>

// The report's pictures, drawn for paper: bars with their values written on them.

// How many students got each grade, 2 to 5.
QImage gradeChart(const TestFigures &figures);
// Each question's facility as a bar, its discrimination as a second bar beside it.
QImage questionChart(const std::vector<QuestionFigures> &questions);
