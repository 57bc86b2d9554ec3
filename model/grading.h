#pragma once

#include "model/test.h"

#include <QString>

#include <array>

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
std::array<GradingBand, 4> gradingBands(const TTest &test);

// The upper bounds of grades 2, 3 and 4 (Max2, Max3, Max4) for questionCount questions, in the
// proportions the default header's bounds have to its count, each rounded to the nearest count.
// None passes the one above it, and grade 5 keeps the top count; a test too short for four
// grades leaves a middle one empty rather than reversed.
std::array<qint32, 3> boundsInDefaultProportions(qint32 questionCount);

// The grade a count of correct answers earns: up to Max2 a 2, up to Max3 a 3, up to Max4 a 4,
// above it a 5. Bounds out of order still give one grade for every count, the lowest that fits.
qint32 gradeFor(const TTest &test, qint64 correctCount);

// The name the test gives a grade (Res2 … Res5).
QString gradeName(const TTest &test, qint32 grade);
