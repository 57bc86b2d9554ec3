#pragma once

#include "formats/common/exportednotes.h"
#include "model/test.h"

// The test's questions as GIFT, UTF-8: "::Вопрос N::" titles, texts in HTML so that Moodle shows
// them as typed, "=" and "~" for a question with one correct answer, weights from Moodle's own
// list for one with several. A question without a correct answer is left out and named.
ExportedQuestions giftBytes(const TTest &test);
