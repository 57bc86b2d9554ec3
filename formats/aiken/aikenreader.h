#pragma once

#include "formats/common/importresult.h"

#include <QString>

// The questions of an Aiken text: a question line, choices "A. …" or "B) …", then "ANSWER: B".
// Cyrillic capitals that look like Latin ones (А, В, С, Е…) are taken as those, with a note.
ImportResult readAiken(const QString &text);
