#pragma once

#include "model/test.h"
#include "paper/papercursor.h"
#include "paper/variants.h"

// A page of boxes to mark for a variant: a row per question, a column per letter а to е; the
// letters a question does not use are shaded.
void writeAnswerSheet(PaperCursor &cursor, const TTest &test, const PaperVariant &variant,
                      int number);
