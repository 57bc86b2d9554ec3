#pragma once

#include <QtGlobal>

constexpr int MinVariants = 1;
constexpr int MaxVariants = 10;

enum class PaperSize { A4, Letter };

// What the author asks for when a test goes on paper.
struct PaperOptions
{
    int variants = 1;
    // Reproduces the same shuffles, so a lost key can be printed again.
    quint64 shuffleNumber = 0;
    bool answerSheet = true;
    bool key = true;
    PaperSize paper = PaperSize::A4;
    // A larger font for readers who need it.
    bool largeFont = false;
};
