#pragma once

#include "model/test.h"

#include <QString>

#include <functional>

// The text after the first "=" of line, or the whole line when it has none.
QString LineValue(QByteArrayView line);

// Replaces test.TestLines with the file at path, unscrambled. Throws AppError
// "Cannot open file…" or, for an empty file, "List index out of bounds (0)".
void LoadTestLines(TTest &test, const QString &path);

// Header field k (1 to 13) of the loaded lines; the description gets its line breaks back.
QString HeaderValue(const FileLines &lines, qint64 k);

// A number as a test file stores it (the rules of parseInteger). Throws AppError "'%s' is not a
// valid integer value", explained as a damaged file.
qint32 storedInteger(const QString &value);

// Fills the allocated, blank test.Questions from test.TestLines, calling addEntry with each
// complete question's list text. On an error the questions read so far stay filled.
void ReadQuestions(TTest &test, const std::function<void(const QString &)> &addEntry);
