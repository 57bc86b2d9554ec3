#pragma once

#include "model/test.h"
#include "testfile/filelines.h"

#include <QString>

#include <functional>

// The text after the first "=" of line, or the whole line when it has none.
QString LineValue(QByteArrayView line);

// The lines of the file at path, unscrambled. Throws AppError "Cannot open file…" or, for an
// empty file, "List index out of bounds (0)".
FileLines LoadTestLines(const QString &path);
// The same, of a file's bytes already in memory.
FileLines unscrambledLines(QByteArray bytes);

// Header field k (1 to 13) of the loaded lines; the description gets its line breaks back.
QString HeaderValue(const FileLines &lines, qint64 k);

// A number as a test file stores it (the rules of parseInteger). Throws AppError "'%s' is not a
// valid integer value", explained as a damaged file.
qint32 storedInteger(const QString &value);

// Fills the allocated, blank test.Questions from the lines of an opened file, calling addEntry
// with each complete question's list text. On an error the questions read so far stay filled.
void ReadQuestions(const FileLines &lines, TTest &test,
                   const std::function<void(const QString &)> &addEntry);
