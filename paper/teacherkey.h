#pragma once

#include "paper/pageflow.h"
#include "paper/paperoptions.h"
#include "paper/variantpages.h"

#include <vector>

// The teacher's pages: the shuffle number that reproduces the variants, each variant's correct
// letters and the grading scale. The password stays off the paper. Each entry "11) в" stays on
// one line.
std::vector<PaperBlock> teacherKeyBlocks(const LaidOutTest &laidOut,
                                         const std::vector<PaperVariant> &variants,
                                         const PaperOptions &options);
