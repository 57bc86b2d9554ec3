#pragma once

#include "model/question.h"

#include <QList>
#include <QString>

#include <array>

// The answer key is the text of the correct answer numbers, each followed by ";" ("1;3;").

bool isMarkedCorrect(const QString &key, int answer);

// Marks of answers above answerCount are ignored; marks[0] is answer 1.
QString buildAnswerKey(const std::array<bool, 6> &marks, int answerCount);

// The numbers of the answers in use that the key marks correct, from the lowest.
QList<int> correctAnswers(const TQuestion &q);
// How many of the answers in use the key marks correct.
int correctCount(const TQuestion &q);
