#pragma once

#include "attempt/attempt.h"
#include "scan/sheetbatch.h"

#include <QDateTime>

// The attempt a student's sheet stands for, graded against test by its bands: every question
// printed on the sheet with the boxes as they now read, the scanned pages named.
Attempt sheetAttempt(const StudentSheet &sheet, const TTest &test, const QString &testPath,
                     const QByteArray &testBytes, const QDateTime &graded);

// Writes attempt into folder under a name of its own, signed with the test's password; returns
// the file's path.
QString writeSheetAttempt(const Attempt &attempt, const QString &password, const QString &folder);
