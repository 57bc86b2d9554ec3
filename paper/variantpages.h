#pragma once

#include "model/test.h"
#include "paper/pageflow.h"
#include "paper/paperpictures.h"
#include "paper/questionpieces.h"
#include "paper/variants.h"

// What every variant draws from: the questions, their pictures and the marks, each laid out once.
struct LaidOutTest
{
    TTest test;
    PaperFonts fonts;
    qreal width; // of the column, in layout dots
    std::vector<QuestionPieces> questions;
    std::vector<PrintedPicture> pictures;
    PositionMarks marks;
};

// One variant as the pupil reads it: the title block, then the questions numbered in the
// variant's order, each with its hint, its picture and its lettered answers, one block each.
std::vector<PaperBlock> variantBlocks(const LaidOutTest &laidOut, const PaperVariant &variant,
                                      int number);
