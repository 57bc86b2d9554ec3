#pragma once

#include "model/test.h"

#include <vector>

// One question as a variant prints it.
struct PaperQuestion
{
    qint32 number = 0;        // the question's number in the test
    std::vector<int> answers; // the test's answer numbers, in printed order
};

using PaperVariant = std::vector<PaperQuestion>;

// count variants of test, each shuffling the answers, and the questions too unless the test asks
// them in order. With firstAsWritten the first variant keeps the test's order and takes nothing
// from the shuffle, so the later ones are those printed before every variant was shuffled. The
// same shuffle number gives the same variants on every machine.
std::vector<PaperVariant> makeVariants(const TTest &test, int count, quint64 shuffleNumber,
                                       bool firstAsWritten = false);
