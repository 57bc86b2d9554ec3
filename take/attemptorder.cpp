/*
 * Draws question and answer orders as lists of file numbers, counted from 1, using the random
 * generator passed in.
 */
#include "take/attemptorder.h"

#include <algorithm>
#include <numeric>

namespace {

void shuffle(std::vector<qint32> &values, QRandomGenerator &random)
{
    std::shuffle(values.begin(), values.end(), random);
}

} // namespace

std::vector<qint32> questionOrder(const TTest &test, const std::vector<qint32> &remaining,
                                  QRandomGenerator &random)
{
    std::vector<qint32> order = remaining;
    // With ByOrder set this sort alone gives the result, whatever order remaining came in.
    std::sort(order.begin(), order.end());
    if (!test.ByOrder)
        shuffle(order, random);
    return order;
}

std::vector<qint32> shuffledAnswers(const TQuestion &question, QRandomGenerator &random)
{
    std::vector<qint32> order(std::size_t(answersShown(question)));
    // Four answers start as 1, 2, 3, 4.
    std::iota(order.begin(), order.end(), 1);
    shuffle(order, random);
    return order;
}

qint32 answersShown(const TQuestion &question)
{
    return answersInUse(question);
}
