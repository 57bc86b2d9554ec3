#pragma once

#include <QString>

#include <optional>

// A question text with a paragraph this long takes the text edit many seconds to lay out, so it is
// shown cut, read-only, and stored back whole. No author types such a text; damaged or generated
// files hold them.
inline constexpr qsizetype LongestEditedParagraph = 10'000;
inline constexpr qsizetype LongestEditedText = 1'000'000;

// The text as the editor shows it when it is too long to edit, every long paragraph cut with
// "…"; nothing when it can be edited as it is. Paragraphs are separated by "\n".
std::optional<QString> boundedPreview(const QString &text);
