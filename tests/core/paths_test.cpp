#include "testfile/paths.h"
#include "tests/support/corefixtures.h"

TEST(TestExtension, replacesTheLastExtensionOfTheFileNameOnly)
{
    EXPECT_EQ(withTestExtension("/t/new"), QStringLiteral("/t/new.tsf"));
    EXPECT_EQ(withTestExtension("/t/a.txt"), QStringLiteral("/t/a.tsf"));
    EXPECT_EQ(withTestExtension("/t/a.b.tsf"), QStringLiteral("/t/a.b.tsf"));
    EXPECT_EQ(withTestExtension("/t.v/new"), QStringLiteral("/t.v/new.tsf"));
    EXPECT_EQ(withTestExtension("new"), QStringLiteral("new.tsf"));
    EXPECT_EQ(withTestExtension("/t/a."), QStringLiteral("/t/a.tsf"));
}
