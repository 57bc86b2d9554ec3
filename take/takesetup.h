#pragma once

#include "attempt/attempt.h"
#include "take/attemptrun.h"

#include <QString>

#include <optional>

// The test at path with the digest of the very bytes read. Throws AppError with the message the
// authoring program shows for a test it cannot open.
TakenTest readTakenTest(const QString &path);

// The test as the author has it on screen, for a trial run; its digest is that of the file
// saving it would write now.
TakenTest previewedTest(const TTest &test);

// Makes sure attempts can be written into folder, creating it when missing. Throws AppError
// "Папка результатов недоступна…" with the reason, before any student has answered.
void prepareResultsFolder(const QString &folder);

// An attempt of student at this very version of the test that was left in progress in folder
// (the program or the computer stopped during it): its file and what it holds.
struct ResumableAttempt
{
    QString path;
    Attempt attempt;
};
std::optional<ResumableAttempt> findResumable(const QString &folder, const TakenTest &taken,
                                              const AttemptStudent &student);
