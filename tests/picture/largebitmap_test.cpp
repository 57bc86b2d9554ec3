#include "model/apperror.h"
#include "picture/bitmapfile.h"
#include "tests/support/bitmaps.h"
#include "tests/support/corefixtures.h"

#include <QTemporaryDir>

TEST(LargeBitmap, soundBitmapBeyondQtsDefaultLimitIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.bmp"));
    // 6000 × 6000 points decode to 137 MiB, past the 128 MiB Qt refuses by default.
    ASSERT_TRUE(writeTrueColourBitmap(path, 6000, 6000));
    const QImage picture = readBitmap(path);
    EXPECT_EQ(picture.size(), QSize(6000, 6000));
    EXPECT_NE(picture.pixel(0, 0), picture.pixel(0, 5999));
}

TEST(LargeBitmap, bitmapTooLargeToHoldIsNamedWithItsSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.bmp"));
    ASSERT_TRUE(writeTrueColourBitmap(path, 40000, 30000, false));
    EXPECT_APP_ERROR(readBitmap(path),
                     QStringLiteral("Рисунок слишком велик: 40000 × 30000 точек"));
}

// A few bytes cannot hold the points a header declares; the reader must not take memory for them.
TEST(LargeBitmap, headerDeclaringMorePointsThanItsFileCanHoldIsNotValid)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tall.bmp"));
    ASSERT_TRUE(writeTrueColourBitmap(path, 2, 100'000'000, false));
    EXPECT_APP_ERROR(readBitmap(path), QStringLiteral("Bitmap image is not valid"));
}
