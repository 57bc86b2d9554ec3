#pragma once

#include "formats/common/importresult.h"

#include <QStringList>

// What an import tells the author, one sentence a line: each question not taken with its line,
// then the notes, then how many questions did not fit.
QStringList importReport(const ImportResult &result);
