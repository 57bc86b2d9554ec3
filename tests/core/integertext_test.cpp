/*
 * Fixes which texts count as a 32-bit integer, with one table of accepted texts and one of refused
 * ones. A refused text has to fail in both forms: parseInteger throws an error that quotes it, and
 * tryParseInteger returns an empty optional.
 */
#include "model/apperror.h"
#include "model/integertext.h"
#include "tests/support/corefixtures.h"

struct GoodInteger
{
    const char *text;
    qint32 value;
};

class IntegerTextGood : public testing::TestWithParam<GoodInteger>
{
};

TEST_P(IntegerTextGood, convertsToValue)
{
    EXPECT_EQ(parseInteger(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Leading spaces, one sign and the hexadecimal marks $, x and 0x are accepted. Hexadecimal digits
// fill the 32 bits directly, so $FFFFFFFF is -1, while decimal text must fit the signed range. The
// lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerTextGood,
    testing::Values(GoodInteger{"0", 0}, GoodInteger{"60", 60}, GoodInteger{"-7", -7},
                    GoodInteger{"+7", 7}, GoodInteger{"   12", 12}, GoodInteger{"007", 7},
                    GoodInteger{"2147483647", 2147483647},
                    GoodInteger{"-2147483648", -2147483647 - 1}, GoodInteger{"$1F", 31},
                    GoodInteger{"x1f", 31}, GoodInteger{"X10", 16}, GoodInteger{"0x10", 16},
                    GoodInteger{"0XfF", 255}, GoodInteger{"-$10", -16},
                    GoodInteger{" +0x7FFFFFFF", 2147483647}, GoodInteger{"$FFFFFFFF", -1},
                    GoodInteger{"$80000000", -2147483647 - 1}, GoodInteger{"$000000001", 1}));

class IntegerTextBad : public testing::TestWithParam<const char *>
{
};

TEST_P(IntegerTextBad, failsQuotingTheText)
{
    const QString text = QString::fromUtf8(GetParam());
    EXPECT_APP_ERROR(parseInteger(text),
                     QStringLiteral("'%1' is not a valid integer value").arg(text));
    EXPECT_FALSE(tryParseInteger(text).has_value());
}

// Spaces are refused after the number though accepted before it, and a tab is refused even in
// front. The sign goes before the mark: "-$10" is good, "0x-1" is not. $100000000 needs 33 bits.
INSTANTIATE_TEST_SUITE_P(Table, IntegerTextBad,
                         testing::Values("", " ", "-", "+", "$", "0x", "x", "12 ", "1 2", "1.5",
                                         "1e3", "--1", "+-1", "- 1", "2147483648", "-2147483649",
                                         "99999999999999999999", "$100000000", "0x1G", "١٢", "\t5",
                                         "12a", "0b1", "0x-1"));
