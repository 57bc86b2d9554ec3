#pragma once

#include "formats/common/exportednotes.h"
#include "model/test.h"

// The test's questions with exactly one correct answer as Aiken; Aiken has no way to mark more,
// nor to tell a question that starts like a choice ("A) …") from one.
ExportedQuestions aikenBytes(const TTest &test);
