#pragma once

#include "model/test.h"
#include "testfile/atomicfile.h"

#include <QByteArray>

#include <functional>

// The whole plain test file, line for line. Throws AppError when a text holds a character
// the file's encoding cannot hold.
QByteArray testFileBytes(const TTest &test);

// Writes test to its TestPath, replacing the file atomically; on any failure the file on disk
// is left as it was. Throws AppError "Unable to write to %s" (or the encoding error above).
void SaveTestFile(const TTest &test, const FileCommitSteps &steps = FileCommitSteps::system());
// The same with the file's bytes passed through encode before anything is written.
void SaveTestFile(const TTest &test, const std::function<QByteArray(QByteArrayView)> &encode,
                  const FileCommitSteps &steps = FileCommitSteps::system());
