#pragma once

#include "model/test.h"

#include <QStringList>

// The longest text a paper test prints whole. Hundreds of pages of one question help no reader,
// and laying out a text of millions of characters takes Qt seconds and gigabytes.
constexpr qsizetype LongestPrintedText = 100'000;

// The test as the paper prints it: every printed text (the name, the discipline, the questions'
// texts and answers in use) longer than LongestPrintedText is cut there and ends in "…"; problems
// gets a sentence for each such text.
TTest withPrintedTexts(const TTest &test, QStringList &problems);
