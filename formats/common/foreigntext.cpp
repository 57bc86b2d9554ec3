/*
 * Turns bytes of unknown encoding into text and splits text into lines. Decoding goes from the
 * surest evidence to the weakest: a BOM, then UTF-8 without errors, then a guess among the
 * Cyrillic single-byte codes. Only that last step can clear confident. A caller may name the
 * encoding instead, which skips the guessing but not the BOM check. Line splitting keeps its own
 * position and doesn't depend on how the text was decoded.
 */
#include "formats/common/foreigntext.h"

#include "model/apperror.h"
#include "testfile/ansitext.h"

#include <QStringDecoder>

#include <array>
#include <memory>
#include <optional>
#include <uchardet/uchardet.h>

namespace {

struct SingleByteCode
{
    const char *name;    // as the report names it
    const char *codec;   // as Qt's decoder knows it
    const char *guessed; // as uchardet names it
};

// The first entry has two special roles: it is the fallback when nothing is guessed, and
// decodeSingleByte() reads it through decodeAnsi(). Reordering the table changes both, as well as
// the order foreignEncodings() lists.
constexpr std::array<SingleByteCode, 4> SingleByteCodes{{
    {"Windows-1251", "windows-1251", "WINDOWS-1251"},
    {"KOI8-R", "KOI8-R", "KOI8-R"},
    {"CP866", "IBM866", "IBM866"},
    {"ISO-8859-5", "ISO-8859-5", "ISO-8859-5"},
}};

ForeignText decodeWith(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString name)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return {decoder.decode(bytes), std::move(name)};
}

// The code is recognised by its address, so pass a reference to the table's own element; a copy of
// the first entry would go to QStringDecoder instead.
ForeignText decodeSingleByte(const SingleByteCode &code, QByteArrayView bytes)
{
    if (&code == &SingleByteCodes.front())
        return {decodeAnsi(bytes), QString::fromLatin1(code.name)};
    QStringDecoder decoder(code.codec, QStringDecoder::Flag::Stateless);
    return {decoder.decode(bytes), QString::fromLatin1(code.name)};
}

// The BOM is cut off before decoding, 3 bytes for UTF-8 and 2 for UTF-16, so it never counts as
// part of the first line.
std::optional<ForeignText> decodeByBom(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringDecoder::Utf8, bytes.sliced(3), QStringLiteral("UTF-8"));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringDecoder::Utf16LE, bytes.sliced(2), QStringLiteral("UTF-16"));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringDecoder::Utf16BE, bytes.sliced(2), QStringLiteral("UTF-16"));
    return std::nullopt;
}

// What uchardet makes of the bytes: one of the Cyrillic codes, or none it knows.
const SingleByteCode *guessedCode(QByteArrayView bytes)
{
    // A question file tells its code long before its end; the rest would only cost time.
    constexpr qsizetype EnoughToTell = 256 * 1024;
    const std::unique_ptr<uchardet, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                         uchardet_delete);
    const QByteArrayView sample = bytes.first(std::min(bytes.size(), EnoughToTell));
    if (uchardet_handle_data(detector.get(), sample.data(), std::size_t(sample.size())) != 0)
        return nullptr;
    // Tells the detector that no more data comes; it settles on its answer here, so the charset is
    // asked for only afterwards.
    uchardet_data_end(detector.get());
    const QByteArrayView charset(uchardet_get_charset(detector.get()));
    for (const SingleByteCode &code : SingleByteCodes) {
        if (charset.compare(QByteArrayView(code.guessed), Qt::CaseInsensitive) == 0)
            return &code;
    }
    return nullptr;
}

// Russian prose is mostly small letters; read in the wrong code it turns to capitals or to signs
// that are no letters at all. A guess is trusted on enough letters that look like prose.
bool looksLikeCyrillicProse(QStringView text)
{
    constexpr qsizetype EnoughLetters = 32;
    qsizetype letters = 0;
    qsizetype small = 0;
    qsizetype others = 0;
    for (const QChar c : text) {
        // ASCII reads the same in all four codes, so it says nothing about which one is right.
        if (c.unicode() < 0x80)
            continue;
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) {
            ++letters;
            small += c.isLower() ? 1 : 0;
        } else {
            ++others;
        }
    }
    // Whole-number forms of "at least 60% small" and "others under a tenth of the letters". With
    // 100 Cyrillic letters, 60 small ones and 9 other signs pass, while 59 small ones or 10 other
    // signs fail.
    return letters >= EnoughLetters && small * 10 >= letters * 6 && others * 10 < letters;
}

} // namespace

ForeignText decodeForeignText(QByteArrayView bytes)
{
    if (std::optional<ForeignText> marked = decodeByBom(bytes))
        return std::move(*marked);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Plain ASCII ends here too, as valid UTF-8. One malformed sequence anywhere sends the whole
    // text on to the guess.
    if (!utf8.hasError())
        return {std::move(text), QStringLiteral("UTF-8")};
    const SingleByteCode *guess = guessedCode(bytes);
    ForeignText decoded = decodeSingleByte(guess ? *guess : SingleByteCodes.front(), bytes);
    // Without a guess the text is still read, as Windows-1251, but is never marked confident,
    // however much it looks like prose.
    decoded.confident = guess && looksLikeCyrillicProse(decoded.text);
    return decoded;
}

ForeignText decodeForeignText(QByteArrayView bytes, const QString &encoding)
{
    if (std::optional<ForeignText> marked = decodeByBom(bytes))
        return std::move(*marked);
    // Malformed bytes raise no error here, unlike in the guessing overload: the caller's choice
    // stands and they come out as replacement characters.
    if (encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
        return decodeWith(QStringDecoder::Utf8, bytes, QStringLiteral("UTF-8"));
    for (const SingleByteCode &code : SingleByteCodes) {
        if (encoding.compare(QLatin1String(code.name), Qt::CaseInsensitive) == 0)
            return decodeSingleByte(code, bytes);
    }
    throw AppError(AppError::Kind::BadFormat,
                   QStringLiteral("Кодировка «%1» не знакома; можно: %2")
                       .arg(encoding, foreignEncodings().join(QLatin1String(", "))));
}

QStringList foreignEncodings()
{
    QStringList names{QStringLiteral("UTF-8")};
    for (const SingleByteCode &code : SingleByteCodes)
        names.append(QString::fromLatin1(code.name));
    return names;
}

// The line is a view into the text given to the constructor, so that text must outlive it. For
// "a\r\nb" the first call gives "a" and moves the start to 3, the second gives "b" and moves it to
// 5, past the size of 4, hence the >= test.
bool TextLines::next(QStringView &line)
{
    if (m_start >= m_text.size())
        return false;
    // A loop beats Qt's search for one character here: most lines are short.
    qsizetype end = m_start;
    while (end < m_text.size() && m_text[end] != u'\n' && m_text[end] != u'\r')
        ++end;
    line = m_text.sliced(m_start, end - m_start);
    // CR LF must be skipped as one end, or each such line would be followed by an empty one and
    // the numbers would run ahead.
    const bool crlf = end + 1 < m_text.size() && m_text[end] == u'\r' && m_text[end + 1] == u'\n';
    m_start = end + (crlf ? 2 : 1);
    ++m_number;
    return true;
}
