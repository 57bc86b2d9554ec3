#pragma once

#include "model/test.h"

#include <QString>

// The whole test of the file at path, read as the windows read it when the author opens it and
// then edits its questions: the header fields, the question count brought into 1 to 200, and the
// question table. Throws AppError with the reader's exact message.
TTest readWholeTest(const QString &path);
