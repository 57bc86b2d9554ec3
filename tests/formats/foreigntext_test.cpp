/*
 * Turns known Russian text into bytes in several encodings and checks that decodeForeignText gives
 * back the text, the encoding's name and whether the guess is to be relied on. The encoding is
 * either left for the decoder to find or named by the caller. The last tests walk decoded text
 * with TextLines and check that every style of line end splits it alike.
 */
#include "formats/common/foreigntext.h"
#include "model/apperror.h"
#include "tests/formats/importsummary.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

const QString Sample = QStringLiteral("Вопрос «один»\nответ");

// WriteBom puts the byte order mark first; Default leaves it out.
QByteArray encoded(QStringConverter::Encoding encoding, bool bom)
{
    QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom
                                         : QStringConverter::Flag::Default);
    return encoder.encode(Sample);
}

struct EncodingCase
{
    const char *name;
    QByteArray bytes;
    // The name the decoder reports: it tells neither the byte order nor whether there was a mark,
    // so both UTF-16 cases expect "UTF-16".
    QString encoding;

    // Without this GoogleTest would print a failing case as raw bytes.
    friend void PrintTo(const EncodingCase &c, std::ostream *os) { *os << c.name; }
};

class EncodingTest : public testing::TestWithParam<EncodingCase>
{
};

TEST_P(EncodingTest, decodesTextAndNamesEncoding)
{
    const ForeignText decoded = decodeForeignText(GetParam().bytes);
    // Equality also shows that a byte order mark does not stay in the text as a first character.
    EXPECT_EQ(decoded.text.toStdString(), Sample.toStdString());
    EXPECT_EQ(decoded.encoding.toStdString(), GetParam().encoding.toStdString());
}

// Qt's Encoding enumeration has no Windows-1251, so the encoder is asked for by name.
QByteArray windows1251()
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(Sample);
}

INSTANTIATE_TEST_SUITE_P(
    Files, EncodingTest,
    testing::Values(EncodingCase{"utf8", encoded(QStringConverter::Utf8, false), "UTF-8"},
                    EncodingCase{"utf8bom", encoded(QStringConverter::Utf8, true), "UTF-8"},
                    EncodingCase{"utf16le", encoded(QStringConverter::Utf16LE, true), "UTF-16"},
                    EncodingCase{"utf16be", encoded(QStringConverter::Utf16BE, true), "UTF-16"},
                    EncodingCase{"cp1251", windows1251(), "Windows-1251"}),
    CaseName());

// Enough Russian prose for a guess to be sure of its code.
const QString Prose = QStringLiteral(
    "Какой город является столицей Российской Федерации? Выберите один правильный ответ из "
    "предложенных ниже вариантов.\nМосква\nСанкт-Петербург\nНовосибирск\n");

QByteArray inCode(const char *codec, const QString &text)
{
    QStringEncoder encoder(codec);
    return encoder.encode(text);
}

struct GuessCase
{
    const char *name;
    // The encoder's name for the code, which can differ from the decoder's: IBM866 here is CP866
    // there.
    const char *codec;
    QString encoding;

    friend void PrintTo(const GuessCase &c, std::ostream *os) { *os << c.name; }
};

class CyrillicCodeTest : public testing::TestWithParam<GuessCase>
{
};

TEST_P(CyrillicCodeTest, isGuessedAndTrusted)
{
    const ForeignText decoded = decodeForeignText(inCode(GetParam().codec, Prose));
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
    EXPECT_EQ(decoded.text, Prose);
    EXPECT_TRUE(decoded.confident);
}

// Two Cyrillic letters are too few for a sure guess, so it is the name passed as second argument
// that settles the code.
TEST_P(CyrillicCodeTest, isReadAsNamed)
{
    const QString shortText = QStringLiteral("Да? {T}");
    const ForeignText decoded =
        decodeForeignText(inCode(GetParam().codec, shortText), GetParam().encoding);
    EXPECT_EQ(decoded.text, shortText);
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(Codes, CyrillicCodeTest,
                         testing::Values(GuessCase{"windows1251", "windows-1251", "Windows-1251"},
                                         GuessCase{"koi8r", "KOI8-R", "KOI8-R"},
                                         GuessCase{"cp866", "IBM866", "CP866"}),
                         CaseName());

TEST(ForeignText, aFewLettersAreAGuessNotTrusted)
{
    // Only the confidence is checked: which code so short a text is taken for is left open.
    const ForeignText decoded = decodeForeignText(inCode("KOI8-R", QStringLiteral("Да? {T}")));
    EXPECT_FALSE(decoded.confident);
}

TEST(ForeignText, anUnknownEncodingIsRefusedWithTheKnownOnes)
{
    try {
        decodeForeignText("x", QStringLiteral("EBCDIC"));
        // Reached only when nothing was thrown; FAIL records the failure and returns, so the
        // handler below does not see it.
        FAIL() << "an unknown encoding was taken";
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Кодировка «EBCDIC» не знакома; можно: UTF-8, "
                                                  "Windows-1251, KOI8-R, CP866, ISO-8859-5"));
    }
}

TEST(ForeignText, bytesThatAreNotUtf8AreWindows1251EvenWhenMostlyAscii)
{
    // The byte C0 never occurs in UTF-8, which rules that out; in Windows-1251 C0 is "А" and E1 is
    // "б".
    const ForeignText decoded = decodeForeignText("plain text \xC0\xE1");
    EXPECT_EQ(decoded.encoding, QStringLiteral("Windows-1251"));
    EXPECT_EQ(decoded.text, QStringLiteral("plain text Аб"));
}

// The result holds views, not copies, so the characters must outlive it; the callers pass
// literals, which do.
std::vector<QStringView> textLines(QStringView text)
{
    std::vector<QStringView> lines;
    TextLines reader(text);
    for (QStringView line; reader.next(line);) {
        // Lines count from 1, and the number belongs to the line just given: at the first one the
        // list is still empty, so 0 + 1 is expected.
        EXPECT_EQ(reader.number(), qint64(lines.size()) + 1);
        lines.push_back(line);
    }
    return lines;
}

TEST(ForeignText, linesAreTheSameForLfCrLfAndCr)
{
    // The end after "три" closes that line and does not open an empty fourth.
    const std::vector<QStringView> expected = {u"один", u"", u"три"};
    EXPECT_EQ(textLines(u"один\n\nтри\n"), expected);
    EXPECT_EQ(textLines(u"один\r\n\r\nтри\r\n"), expected);
    EXPECT_EQ(textLines(u"один\r\rтри\r"), expected);
    // CR LF is one end and the lone CR after it another, which leaves one empty line between the
    // words.
    EXPECT_EQ(textLines(u"один\r\n\rтри"), expected);
    EXPECT_EQ(textLines(u"без конца"), std::vector<QStringView>{u"без конца"});
    EXPECT_TRUE(textLines(u"").empty());
    EXPECT_EQ(textLines(u"\n\n"), (std::vector<QStringView>{u"", u""}));
}

} // namespace
