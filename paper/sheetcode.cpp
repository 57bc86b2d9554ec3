/*
 * Writes the text of a sheet's QR code and reads it back; both directions share the tag, digest
 * length and suffix, so changing one can make sheets already printed unreadable. Reading checks
 * the form first, then the ranges, and gives nothing if either fails.
 */
#include "paper/sheetcode.h"

#include "paper/paperoptions.h"
#include "testfile/filedigest.h"

#include <QRegularExpression>

namespace {

const QString Tag = QStringLiteral("QVX1");
constexpr int DigestDigits = 16;
const QString AsWrittenField = QStringLiteral(" w");

} // namespace

QString sheetCodeText(const SheetCode &code)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6%7")
        .arg(Tag, code.digest)
        .arg(code.variant)
        .arg(code.shuffleNumber)
        .arg(code.page)
        .arg(code.pages)
        .arg(code.firstAsWritten ? AsWrittenField : QString());
}

std::optional<SheetCode> parseSheetCode(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral(
            "^%1 ([0-9a-f]{%2}) ([0-9]{1,2}) ([0-9]{1,20}) ([0-9]{1,3}) ([0-9]{1,3})(%3)?$")
            .arg(Tag)
            .arg(DigestDigits)
            .arg(AsWrittenField));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Twenty digits can exceed 64 bits: 99999999999999999999 fits the pattern but not quint64. The
    // other numbers have at most three digits and cannot overflow.
    bool numberFits = false;
    SheetCode code{match.captured(1),
                   match.captured(2).toInt(),
                   match.captured(3).toULongLong(&numberFits),
                   match.captured(4).toInt(),
                   match.captured(5).toInt(),
                   match.hasCaptured(6)};
    if (!numberFits || code.variant < MinVariants || code.variant > MaxVariants || code.page < 1 ||
        code.page > code.pages)
        return std::nullopt;
    return code;
}

QString testFileDigest(const QByteArray &fileBytes)
{
    // parseSheetCode takes lower-case digits only, so the SHA-256 text must come in that form.
    return testFileSha256(fileBytes).left(DigestDigits);
}
