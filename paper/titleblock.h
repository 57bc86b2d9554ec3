#pragma once

#include "model/test.h"
#include "paper/pageflow.h"
#include "paper/pagesetup.h"

// The head of a variant and of its hand-marked sheet: the test, its discipline, the variant's
// number and lines for the pupil to fill in, each on one line at every size.
PaperBlock titleBlock(const TTest &test, int variant, const PaperFonts &fonts, qreal width);

QString variantCaption(int variant);
