#pragma once

#include "paper/pageflow.h"
#include "paper/variantpages.h"

// The sheet marked and checked by hand: a row per question, a column per letter а to е; the
// letters a question does not use are shaded.
std::vector<PaperBlock> handSheetBlocks(const LaidOutTest &laidOut, const PaperVariant &variant,
                                        int number);
