#pragma once

#include "model/test.h"

#include <QByteArray>

// The test's questions as GIFT, UTF-8: "::Вопрос N::" titles, "=" and "~" for a question with one
// correct answer, weights from Moodle's own list for one with several.
QByteArray giftBytes(const TTest &test);
