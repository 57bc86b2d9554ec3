#pragma once

#include "check/problem.h"
#include "model/grading.h"
#include "model/test.h"

#include <vector>

// "оценка 3: диапазон от 4 до 3 пуст"; only for a band that is not fine.
QString bandMessage(const GradingBand &band);

// The problems of the header: texts the file cannot hold and grading bands out of order.
std::vector<Problem> checkHeader(const TTest &test);

// The header can be given to a class as it stands: a question count in range and no error the
// check reports for it. Grading bands out of order are warnings: every count still gets a grade.
bool headerIsValid(const TTest &test);

// A test opened from a scrambled file is saved plain unless "Шифровать файл" is ticked again,
// which the author may not notice: the file does not record how it was stored.
std::vector<Problem> checkSavedForm(bool openedScrambled, bool savesScrambled);
