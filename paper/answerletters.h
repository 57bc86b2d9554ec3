#pragma once

#include "model/question.h"

#include <QString>
#include <QStringList>

#include <vector>

// "а" for the first printed answer, up to "е" for the sixth.
QString answerLetter(int position);

// The letters, in printed order, of the answers that the question's key marks correct; answers
// lists the question's answer numbers as printed.
QStringList correctLetters(const TQuestion &question, const std::vector<int> &answers);

// "(выберите один ответ)" for one correct answer, "(выберите все верные ответы)" otherwise.
QString answerHint(const TQuestion &question);
