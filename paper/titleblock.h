#pragma once

#include "model/test.h"
#include "paper/papercursor.h"

// The head of a variant and of its answer sheet: the test, its discipline, the variant's number
// and lines for the pupil to fill in.
void writeTitleBlock(PaperCursor &cursor, const TTest &test, int variant,
                     PaperCursor::Start start = PaperCursor::Start::SamePage);

QString variantCaption(int variant);
