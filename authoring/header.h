#pragma once

#include "model/test.h"
#include "testfile/layout.h"

#include <QString>

// The header fields of the last opened test, by name. Each throws AppError as the reader does:
// "List index out of bounds (%d)" for a short file, the integer message for a field that is no
// integer.
QString headerText(const TTest &test, Layout::HeaderLine field);
qint32 headerInteger(const TTest &test, Layout::HeaderLine field);
// Exactly "1" is true.
bool headerFlag(const TTest &test, Layout::HeaderLine field);
