#pragma once

#include "model/test.h"
#include "testfile/atomicfile.h"

#include <QString>

enum class SaveForm { Plain, Scrambled };

// Writes test to its TestPath; scrambled, the plain file is written first and then replaced by
// its scrambled bytes, made from the bytes in memory. Throws AppError "Unable to write to %s"
// when the plain file cannot be written, "Cannot create file "%s". %s" when the scrambled one
// cannot (the plain file then stays), or the encoding or out-of-memory message.
void saveTest(const TTest &test, SaveForm form,
              const FileCommitSteps &steps = FileCommitSteps::system());

// The file at from, scrambled or unscrambled, written to to (which may be from). A file scrambled
// twice keeps one layer after unscrambling, as on opening. Throws AppError as LoadTestLines does
// for from and "Cannot create file…" for to.
void scrambleTestFile(const QString &from, const QString &to);
void unscrambleTestFile(const QString &from, const QString &to);
