// The integer conversion against a small model of its rules written another way: a pattern
// for the shape, and wide arithmetic for the range.
#include "model/integertext.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>

namespace {

std::optional<qint32> model(const std::string &text)
{
    // Groups are the sign, the hex prefix, the hex digits and the decimal digits. Spaces may lead
    // but not trail.
    static const std::regex shape(R"(^ *([+-]?)(?:(\$|[xX]|0[xX])([0-9a-fA-F]+)|([0-9]+))$)");
    std::smatch parts;
    if (!std::regex_match(text, parts, shape))
        return std::nullopt;
    const bool negative = parts[1] == "-";
    const bool hex = parts[2].matched;
    std::string digits = hex ? parts[3].str() : parts[4].str();
    // Strips leading zeros but keeps the last digit: "007" becomes "7" and "000" becomes "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Ten digits, even hex ones, fit in a long long, so stoll() cannot throw.
    if (digits.size() > 10)
        return std::nullopt;
    const long long magnitude = std::stoll(digits, nullptr, hex ? 16 : 10);
    if (hex) {
        if (magnitude > 0xFFFFFFFFll)
            return std::nullopt;
        const auto bits = std::uint32_t(magnitude);
        // Hex is taken as 32 bits and wraps: "$FFFFFFFF" and "-$1" both give -1.
        return qint32(negative ? 0u - bits : bits);
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return qint32(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    // Latin-1 maps each byte to one character, so both sides judge the same text.
    if (tryParseInteger(QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))) != model(bytes))
        __builtin_trap();
    return 0;
}
