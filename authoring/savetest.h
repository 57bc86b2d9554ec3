#pragma once

#include "model/test.h"
#include "testfile/atomicfile.h"

#include <QString>

enum class SaveForm { Plain, Scrambled };

// Writes test to its TestPath, plain or scrambled, in one atomic write: a scrambled test is
// scrambled in memory, so no plain copy of it is ever left on disk. Throws AppError as
// SaveTestFile does.
void saveTest(const TTest &test, SaveForm form,
              const FileCommitSteps &steps = FileCommitSteps::system());

// The file at from, scrambled or unscrambled, written to to (which may be from). A file scrambled
// twice keeps one layer after unscrambling, as on opening. Throws AppError as LoadTestLines does
// for from and "Cannot create file…" for to.
void scrambleTestFile(const QString &from, const QString &to);
void unscrambleTestFile(const QString &from, const QString &to);
