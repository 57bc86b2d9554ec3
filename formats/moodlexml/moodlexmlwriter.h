#pragma once

#include "formats/common/exportednotes.h"
#include "model/test.h"
#include "picture/questionpictures.h"

// The test as a Moodle XML quiz in UTF-8: a category from the discipline and the test's name,
// then each question as multiple choice with its seconds in a "quorvex-seconds-N" tag.
// Each question's picture is got as the question is written and dropped after it. A question
// without a correct answer is left out and named.
ExportedQuestions moodleXmlBytes(const TTest &test, const QuestionPictures &pictures);
