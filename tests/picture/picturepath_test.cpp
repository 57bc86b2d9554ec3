/*
 * Checks that PicturePath puts bitmapN.bmp beside the test file, ignoring dots in folder names and
 * adding no folder where none is given.
 */
#include "picture/questionpicture.h"
#include "tests/support/corefixtures.h"

TEST(PicturePathTest, namesTheBitmapInTheTestsFolder)
{
    EXPECT_EQ(PicturePath("/t/math.tsf", 12), QStringLiteral("/t/bitmap12.bmp"));
    EXPECT_EQ(PicturePath("/t.v/other.tsf", 1), QStringLiteral("/t.v/bitmap1.bmp"));
    EXPECT_EQ(PicturePath("math.tsf", 3), QStringLiteral("bitmap3.bmp"));
    EXPECT_EQ(PicturePath("", 200), QStringLiteral("bitmap200.bmp"));
}
