#pragma once

#include "check/problem.h"
#include "model/question.h"

#include <vector>

// The problems question n has on its own, whatever the other questions hold. pictureExists
// says whether its picture file lies beside the test.
std::vector<Problem> checkQuestion(const TQuestion &q, qint32 n, bool pictureExists);

// An answer as the check compares it: without surrounding spaces, case folded.
QString comparableText(const QString &text);
