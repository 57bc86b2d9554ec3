/*
 * Checks that both ways of splitting file bytes give the same lines, and that joining ends each
 * line with CR LF.
 */
#include "testfile/textlines.h"
#include "tests/core/openedlines.h"
#include "tests/support/corefixtures.h"

struct SplitCase
{
    QByteArray bytes;
    QByteArrayList lines;
};

class SplitLines : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitLines, endsLinesAtEveryLineEndForm)
{
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
    EXPECT_EQ(fileLines(GetParam().bytes), GetParam().lines);
}

// Only CR LF together is a single line end, so "a\n\rb" has an empty line in the middle. A zero
// byte ends the whole text, and cases containing one give their length because a literal would
// stop there.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitLines,
    testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\r\n", {"a"}},
                    SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\rb\nc\r\n", {"a", "b", "c"}},
                    SplitCase{"\r\n", {""}}, SplitCase{"\r\n\r\n", {"", ""}},
                    SplitCase{"a\n\rb", {"a", "", "b"}}, SplitCase{"a\r\r\nb", {"a", "", "b"}},
                    SplitCase{QByteArray("a\r\nb\0c\r\nd", 9), {"a", "b"}},
                    SplitCase{QByteArray("\0a", 2), {}}, SplitCase{"a\r", {"a"}}));

TEST(JoinLines, endsEveryLineWithCrLf)
{
    EXPECT_EQ(joinLines({"a", "", "b"}), QByteArray("a\r\n\r\nb\r\n"));
    EXPECT_EQ(joinLines({}), QByteArray());
}
