#pragma once

#include <QString>

#include <optional>

// Text-to-integer conversion with the rules test files have always been read by: leading
// spaces, an optional sign, decimal digits or a "$", "x" or "0x" hexadecimal prefix.
// Hexadecimal takes up to 32 bits and wraps into the signed range, so "$FFFFFFFF" is -1.
// Throws AppError "'%s' is not a valid integer value" for anything else.
qint32 parseInteger(const QString &text);

// The same conversion, answering nothing where parseInteger would fail.
std::optional<qint32> tryParseInteger(const QString &text);

// The number in text plus one, in its shortest decimal form: any text parseInteger reads, and
// beyond 32 bits any run of decimal digits, exactly. A text that is no number (empty, a lone
// sign) counts as 0, giving "1".
QString successorText(const QString &text);
