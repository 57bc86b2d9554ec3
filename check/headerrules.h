#pragma once

#include "check/problem.h"
#include "model/test.h"

#include <array>
#include <vector>

// The counts of correct answers that earn one grade: from and to, both included.
struct GradingBand
{
    enum class State { Fine, Empty, Reversed };

    qint32 grade;
    qint64 from;
    qint64 to;
    State state;
};

// The bands of the grades 2 to 5 as the bounds make them. Each should hold at least one count,
// which is the same as 0 <= Max2 < Max3 < Max4 < QCount.
std::array<GradingBand, 4> gradingBands(qint64 questionCount, qint64 max2, qint64 max3,
                                        qint64 max4);

// "оценка 3: диапазон от 4 до 3 пуст"; only for a band that is not fine.
QString bandMessage(const GradingBand &band);

// The problems of the header: texts the file cannot hold and grading bands out of order.
std::vector<Problem> checkHeader(const TTest &test);
