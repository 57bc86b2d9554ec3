#pragma once

#include <QtGlobal>

constexpr int MinVariants = 1;
constexpr int MaxVariants = 10;

enum class PaperSize { A4, Letter };

// The machine-readable sheet (sheetlayout.h) or a plain table marked and checked by hand.
enum class SheetKind { Machine, Hand };

// What the author asks for when a test goes on paper.
struct PaperOptions
{
    int variants = 1;
    // Reproduces the same shuffles, so a lost key can be printed again.
    quint64 shuffleNumber = 0;
    // The first variant keeps the questions and answers as written; the others are shuffled as
    // ever. Variants printed before every variant was shuffled come out again this way.
    bool asWritten = false;
    bool answerSheet = true;
    SheetKind sheetKind = SheetKind::Machine;
    bool key = true;
    PaperSize paper = PaperSize::A4;
    // A larger font for readers who need it.
    bool largeFont = false;

    bool operator==(const PaperOptions &) const = default;
};
