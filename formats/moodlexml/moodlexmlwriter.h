#pragma once

#include "formats/common/exportednotes.h"
#include "model/test.h"

#include <QImage>

#include <vector>

// The test as a Moodle XML quiz in UTF-8: a category from the discipline and the test's name,
// then each question as multiple choice with its seconds in a "quorvex-seconds-N" tag.
// pictures[n - 1] is question n's picture, or a null image when it has none. A question without
// a correct answer is left out and named.
ExportedQuestions moodleXmlBytes(const TTest &test, const std::vector<QImage> &pictures);
