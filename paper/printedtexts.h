#pragma once

#include "model/test.h"

#include <QStringList>

// The longest text a paper test prints whole. Hundreds of pages of one question help no reader,
// and laying out a text of millions of characters takes Qt seconds and gigabytes.
constexpr qsizetype LongestPrintedText = 100'000;
// The most characters a paper test prints in all, three times the largest test an author makes
// (200 questions of 2,000 characters and six answers of 200). Every thread drawing the PDF lays
// the whole test out, some 30 bytes a character.
constexpr qsizetype MostPrintedLetters = 2'000'000;

// The test as the paper prints it: every printed text (the name, the discipline, the questions'
// texts and answers in use) longer than LongestPrintedText is cut there and ends in "…"; problems
// gets a sentence for each such text. Throws AppError when the texts still hold more than
// MostPrintedLetters characters in all.
TTest withPrintedTexts(const TTest &test, QStringList &problems);
