#pragma once

#include "model/test.h"
#include "paper/papercursor.h"
#include "paper/variants.h"

// One variant as the pupil reads it: the title block, then the questions numbered in the
// variant's order, each with its picture and its lettered answers.
void writeVariantPages(PaperCursor &cursor, const TTest &test, const PaperVariant &variant,
                       int number);
