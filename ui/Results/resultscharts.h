#pragma once

#include "results/figures.h"

#include <vector>

class QChart;

// The window's charts, drawn with Qt Charts from the same figures as the tables.

// How many students got each grade, 2 to 5.
QChart *gradeDistributionChart(const TestFigures &figures);
// Facility of every question, with its discrimination beside it.
QChart *questionFiguresChart(const std::vector<QuestionFigures> &questions);
// The share of the class that chose each answer of one question; right answers are marked "✓".
QChart *answerSharesChart(const QuestionFigures &question);
