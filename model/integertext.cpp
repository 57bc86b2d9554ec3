/*
 * Reads 32-bit integers from text and computes the text of the next number. convert does the
 * parsing for both parseInteger, which throws on failure, and tryParseInteger, which returns
 * nothing. successorText tries that conversion first and falls back on digit-by-digit arithmetic
 * for decimal numbers too long for it.
 */
#include "model/integertext.h"

#include "model/apperror.h"

#include <QRegularExpression>

#include <optional>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    // Hexadecimal letters are recognised in decimal text too; convert turns them down by comparing
    // the digit with the base.
    return -1;
}

std::optional<qint32> convert(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // A sign or a prefix with no digits after it is no number, and neither is an empty text.
    if (i == text.size())
        return std::nullopt;

    const int base = hex ? 16 : 10;
    // A negative decimal may be one larger in magnitude, since the lowest qint32 is -2147483648.
    const quint64 limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    quint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps the magnitude within 32 bits before the next
        // multiplication, so the 64-bit product cannot overflow however long the text is.
        if (magnitude > limit)
            return std::nullopt;
    }
    const auto bits = static_cast<quint32>(magnitude);
    // Negating as unsigned avoids signed overflow for -2147483648. It also wraps hexadecimal:
    // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
    return static_cast<qint32>(negative ? 0u - bits : bits);
}

} // namespace

qint32 parseInteger(const QString &text)
{
    if (const auto value = convert(text))
        return *value;
    throw AppError(AppError::Kind::BadFormat, Messages::invalidInteger(text));
}

std::optional<qint32> tryParseInteger(const QString &text)
{
    return convert(text);
}

namespace {

// Adds one to, or takes one from, a run of decimal digits, as on paper.
QString stepDigits(QString digits, int step)
{
    const QChar carryFrom = step > 0 ? u'9' : u'0';
    const QChar carryTo = step > 0 ? u'0' : u'9';
    qsizetype i = digits.size() - 1;
    // Carries or borrows from the right: "199" plus one turns both nines into zeros, then the 1
    // into 2, giving "200".
    while (i >= 0 && digits[i] == carryFrom)
        digits[i--] = carryTo;
    if (i < 0)
        digits.prepend(u'1'); // only an increment carries out of the top digit
    else
        digits[i] = QChar(digits[i].unicode() + step);
    // A borrow can leave a leading zero: "1000" less one is "0999" here and "999" once trimmed.
    const qsizetype firstNonZero = digits.indexOf(QRegularExpression(QStringLiteral("[^0]")));
    return firstNonZero < 0 ? QStringLiteral("0") : digits.mid(firstNonZero);
}

} // namespace

QString successorText(const QString &text)
{
    // Widened before adding, so 2147483647 gives "2147483648".
    if (const std::optional<qint32> value = tryParseInteger(text))
        return QString::number(qint64(*value) + 1);
    static const QRegularExpression wholeNumber(QStringLiteral("^([+-]?)0*([0-9]+)$"));
    const QRegularExpressionMatch match = wholeNumber.match(text);
    if (!match.hasMatch())
        return QStringLiteral("1");
    const QString magnitude = match.captured(2);
    if (match.captured(1) != u"-" || magnitude == u"0")
        return stepDigits(magnitude, +1);
    // Adding one to a negative number makes its magnitude smaller: "-3000000000" gives
    // "-2999999999".
    const QString smaller = stepDigits(magnitude, -1);
    return smaller == u"0" ? smaller : u'-' + smaller;
}
