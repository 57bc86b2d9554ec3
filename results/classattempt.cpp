/*
 * Works out an attempt's score and duration from its stored answers and times.
 */
#include "results/classattempt.h"

#include <algorithm>

qint32 ClassAttempt::correctCount() const
{
    return qint32(std::ranges::count_if(questions, &ClassAnswer::right));
}

qint64 ClassAttempt::secondsTaken() const
{
    return finished.isValid() ? started.secsTo(finished) : 0;
}
