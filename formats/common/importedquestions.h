#pragma once

#include "formats/common/importresult.h"
#include "model/question.h"

#include <QImage>

#include <vector>

// The taken questions as the test holds them: numbered by their place, with the file's seconds
// or defaultSeconds.
std::vector<TQuestion> importedQuestions(const ImportResult &result, qint32 defaultSeconds);

// Question n's picture at [n - 1], null when it has none.
std::vector<QImage> importedPictures(const ImportResult &result);
