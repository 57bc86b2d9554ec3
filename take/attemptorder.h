#pragma once

#include "model/test.h"

#include <QRandomGenerator>

#include <vector>

// The order in which the questions still to come are asked: as in the file when the test asks
// for questions in order, otherwise shuffled anew for every attempt.
std::vector<qint32> questionOrder(const TTest &test, const std::vector<qint32> &remaining,
                                  QRandomGenerator &random);

// The answers of question, numbered as in the file, shuffled for every attempt.
std::vector<qint32> shuffledAnswers(const TQuestion &question, QRandomGenerator &random);

// The answers a question shows: its count, brought into 0 to 6 for a damaged file.
qint32 answersShown(const TQuestion &question);
