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

TEST(PicturePathTest, namesTheBitmapInTheTestsFolder)
{
    EXPECT_EQ(PicturePath("/t/math.tsf", 12), QStringLiteral("/t/bitmap12.bmp"));
    EXPECT_EQ(PicturePath("/t.v/other.tsf", 1), QStringLiteral("/t.v/bitmap1.bmp"));
    EXPECT_EQ(PicturePath("math.tsf", 3), QStringLiteral("bitmap3.bmp"));
    EXPECT_EQ(PicturePath("", 200), QStringLiteral("bitmap200.bmp"));
}
