#pragma once

#include "model/test.h"
#include "paper/papercursor.h"
#include "paper/variants.h"

#include <vector>

// The teacher's pages: the shuffle number that reproduces the variants, each variant's correct
// letters and the grading scale. The password stays off the paper.
void writeTeacherKey(PaperCursor &cursor, const TTest &test,
                     const std::vector<PaperVariant> &variants, quint64 shuffleNumber);
