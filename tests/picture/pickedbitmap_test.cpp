// A bitmap read at fewer points than it has: the points picked must be those of the whole
// picture, row order and colour order included, and a huge one must cost no more than its picked
// size.
#include "model/apperror.h"
#include "picture/bitmapfile.h"
#include "tests/support/bitmaps.h"
#include "tests/support/corefixtures.h"
#include "tests/support/residentmemory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A picture whose every point differs from its neighbours in each colour.
QImage patterned(QImage::Format format)
{
    QImage image(301, 203, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, (y * 7) % 256, (x * y) % 256));
    return format == QImage::Format_Indexed8 ? image.convertToFormat(format, Qt::ThresholdDither)
                                             : image;
}

// The same bitmap stored top row first, as its header's negative height says.
QByteArray topRowFirst(const QByteArray &bytes)
{
    const auto *h = reinterpret_cast<const uchar *>(bytes.constData());
    const qint32 width = qFromLittleEndian<qint32>(h + 18);
    const qint32 height = qFromLittleEndian<qint32>(h + 22);
    const qint64 start = qFromLittleEndian<quint32>(h + 10);
    const qint64 rowBytes = (qint64(width) * 24 + 31) / 32 * 4;
    QByteArray flipped = bytes.first(start);
    qToLittleEndian<qint32>(-height, reinterpret_cast<uchar *>(flipped.data()) + 22);
    for (qint64 row = height - 1; row >= 0; --row)
        flipped += bytes.mid(start + row * rowBytes, rowBytes);
    return flipped;
}

const QSize Picked(37, 23);

QSize picked(const QSize &)
{
    return Picked;
}

} // namespace

TEST(PickedBitmap, pointsAreTheNearestOfTheWholePicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    writeBitmap(path, patterned(QImage::Format_RGB32));
    const QByteArray bottomUp = readBytes(path);
    ASSERT_EQ(qFromLittleEndian<quint16>(bottomUp.constData() + 28), 24) << "not the 24-bit form";
    writeBitmap(path, patterned(QImage::Format_Indexed8));
    const QByteArray paletted = readBytes(path);
    ASSERT_EQ(qFromLittleEndian<quint16>(paletted.constData() + 28), 8);
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"24 bits, bottom row first", bottomUp},
        {"24 bits, top row first", topRowFirst(bottomUp)},
        {"8 bits, read whole and picked", paletted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(path, c.bytes));
        const QImage whole = readBitmap(path);
        ASSERT_EQ(whole.size(), QSize(301, 203));
        const PickedBitmap read = readPickedBitmap(path, picked);
        EXPECT_EQ(read.size, whole.size());
        ASSERT_EQ(read.image.size(), Picked);
        int differing = 0;
        for (int y = 0; y < Picked.height(); ++y) {
            for (int x = 0; x < Picked.width(); ++x) {
                const QRgb point = read.image.pixel(x, y);
                // Whichever point of its cell was picked, it is one of the whole picture's.
                const int left = x * whole.width() / Picked.width();
                const int top = y * whole.height() / Picked.height();
                bool found = false;
                for (int dy = 0; dy <= whole.height() / Picked.height() && !found; ++dy)
                    for (int dx = 0; dx <= whole.width() / Picked.width() && !found; ++dx)
                        found = whole.pixel(std::min(left + dx, whole.width() - 1),
                                            std::min(top + dy, whole.height() - 1)) == point;
                differing += found ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0);
        // Asked for no fewer points, the picture comes whole.
        EXPECT_EQ(readPickedBitmap(path, [](const QSize &size) { return size; }).image, whole);
    }
}

TEST(PickedBitmap, cutShortIsNotValidEvenWhenFewRowsAreRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.bmp"));
    ASSERT_TRUE(writeTrueColourBitmap(path, 1000, 1000));
    ASSERT_TRUE(QFile::resize(path, QFile(path).size() - 1));
    EXPECT_APP_ERROR(readPickedBitmap(path, picked), QStringLiteral("Bitmap image is not valid"));
}

// 8000 × 6000 points of 24 bits: 144 MB in the file, 192 MB decoded whole.
TEST(PickedBitmap, hugePictureCostsNoMoreThanItsPickedSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.bmp"));
    ASSERT_TRUE(writeTrueColourBitmap(path, 8000, 6000));
    const qint64 before = resetPeakResidentKiB();
    const PickedBitmap read =
        readPickedBitmap(path, [](const QSize &) { return QSize(1438, 1078); });
    EXPECT_LT(peakResidentKiB() - before, 32 * 1024 * SanitizedMemoryFactor)
        << "more memory than its picked size";
    // The gradient runs from the bottom row, dark, to the top, light.
    EXPECT_EQ(read.size, QSize(8000, 6000));
    ASSERT_EQ(read.image.size(), QSize(1438, 1078));
    EXPECT_GT(qRed(read.image.pixel(0, 0)), 250);
    EXPECT_LT(qRed(read.image.pixel(0, 1077)), 5);
}
