#include "model/apperror.h"
#include "picture/bitmapfile.h"
#include "tests/support/bitmaps.h"
#include "tests/support/corefixtures.h"

#include <QFile>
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

// Qt reads a bitmap cut short as a picture that is black below the cut.
TEST(LargeBitmap, bitmapCutShortIsNotValid)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.bmp"));
    const qint64 whole = 54 + 3000 * 1000; // 1000 points of three bytes a row, no padding
    const struct
    {
        qint32 width;
        qint32 height;
        qint64 keptBytes; // of the whole file; -1 keeps all
        bool valid;
    } cases[] = {
        {1000, 1000, -1, true},
        {1000, 1000, whole - 1, false},
        {1000, 1000, 2048, false},
        {5700, 5700, 55, false},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(writeTrueColourBitmap(path, c.width, c.height, c.keptBytes != 55));
        if (c.keptBytes >= 0) {
            ASSERT_TRUE(QFile::resize(path, c.keptBytes));
        }
        for (const QByteArray &bytes : {QByteArray(), readBytes(path)}) {
            try {
                const QImage picture = bytes.isNull() ? readBitmap(path) : bitmapFromBytes(bytes);
                EXPECT_TRUE(c.valid) << c.keptBytes;
                EXPECT_EQ(picture.size(), QSize(c.width, c.height));
            } catch (const AppError &error) {
                EXPECT_FALSE(c.valid) << c.keptBytes;
                EXPECT_EQ(error.message(), QStringLiteral("Bitmap image is not valid"));
            }
        }
    }
}
