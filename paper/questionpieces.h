#pragma once

#include "model/test.h"
#include "paper/pagesetup.h"
#include "paper/textpiece.h"

#include <memory>
#include <vector>

// What one question prints, laid out once for all variants: they only reorder the questions and
// their answers, so each variant draws the same pieces with its own numbers and letters.
struct QuestionPieces
{
    std::unique_ptr<TextPiece> text;
    std::unique_ptr<TextPiece> hint;
    std::vector<std::unique_ptr<TextPiece>> answers; // answers[k - 1] is answer k
};

// The indents a question is printed with, in layout dots.
struct QuestionIndents
{
    qreal text = 0;   // the question's number hangs in front of its text
    qreal letter = 0; // the room for an answer's letter in front of its text
};

QuestionIndents questionIndents(const PaperFonts &fonts);

// Every question of test laid out for a column of width.
std::vector<QuestionPieces> layOutQuestions(const TTest &test, const PaperFonts &fonts,
                                            qreal width);

// The numbers 1. to count. and the letters а) to е) that variants put in front of questions and
// answers, laid out once.
struct PositionMarks
{
    std::vector<std::unique_ptr<TextPiece>> numbers; // numbers[p - 1] is "p."
    std::vector<std::unique_ptr<TextPiece>> letters; // letters[p - 1] is the p-th letter and ")"
};

PositionMarks layOutPositionMarks(int count, const PaperFonts &fonts);
