#include "formats/common/foreigntext.h"
#include "tests/formats/importsummary.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

const QString Sample = QStringLiteral("Вопрос «один»\nответ");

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
    QString encoding;

    friend void PrintTo(const EncodingCase &c, std::ostream *os) { *os << c.name; }
};

class EncodingTest : public testing::TestWithParam<EncodingCase>
{
};

TEST_P(EncodingTest, decodesTextAndNamesEncoding)
{
    const ForeignText decoded = decodeForeignText(GetParam().bytes);
    EXPECT_EQ(decoded.text.toStdString(), Sample.toStdString());
    EXPECT_EQ(decoded.encoding.toStdString(), GetParam().encoding.toStdString());
}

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

TEST(ForeignText, bytesThatAreNotUtf8AreWindows1251EvenWhenMostlyAscii)
{
    const ForeignText decoded = decodeForeignText("plain text \xC0\xE1");
    EXPECT_EQ(decoded.encoding, QStringLiteral("Windows-1251"));
    EXPECT_EQ(decoded.text, QStringLiteral("plain text Аб"));
}

TEST(ForeignText, linesAreTheSameForLfAndCrLf)
{
    const QString lf = QStringLiteral("один\n\nтри\n");
    const QString crlf = QStringLiteral("один\r\n\r\nтри\r\n");
    const std::vector<QStringView> expected = {u"один", u"", u"три"};
    EXPECT_EQ(textLines(lf), expected);
    EXPECT_EQ(textLines(crlf), expected);
    EXPECT_EQ(textLines(u"без конца"), std::vector<QStringView>{u"без конца"});
    EXPECT_TRUE(textLines(u"").empty());
}

} // namespace
