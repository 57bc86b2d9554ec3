#include "picture/bitmapfile.h"

#include "model/apperror.h"
#include "testfile/atomicfile.h"
#include "testfile/wholefile.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <cstdlib>

namespace {

constexpr qsizetype BitmapFileHeaderSize = 14;
// Decoded pictures up to this size are read; a larger one is refused by name before any memory
// is taken for it. Qt's own default (128 MiB) refuses sound pictures from 5,800 points square.
constexpr qint64 LargestDecodedBytes = qint64(1) << 30;

QString invalidBitmap()
{
    return QStringLiteral("Bitmap image is not valid");
}

QString tooLarge(qint64 width, qint64 height)
{
    return QStringLiteral("Рисунок слишком велик: %1 × %2 точек").arg(width).arg(height);
}

// The width and height a bitmap's information header declares; nothing when it is too short.
std::optional<QSize> declaredSize(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() < BitmapFileHeaderSize + 4)
        return std::nullopt;
    const quint32 headerSize = qFromLittleEndian<quint32>(data + BitmapFileHeaderSize);
    if (headerSize == 12 && bytes.size() >= BitmapFileHeaderSize + 12) // the oldest form
        return QSize(qFromLittleEndian<quint16>(data + 18), qFromLittleEndian<quint16>(data + 20));
    if (headerSize >= 40 && bytes.size() >= BitmapFileHeaderSize + 12) {
        const qint32 width = qFromLittleEndian<qint32>(data + 18);
        const qint32 height = qFromLittleEndian<qint32>(data + 22);
        return QSize(std::abs(width), height == INT32_MIN ? INT32_MAX : std::abs(height));
    }
    return std::nullopt;
}

} // namespace

QImage bitmapFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    if (bytes.size() < BitmapFileHeaderSize)
        throw AppError(QStringLiteral("Stream read error"));
    if (!bytes.startsWith("BM"))
        throw AppError(invalidBitmap());
    const std::optional<QSize> size = declaredSize(bytes);
    if (!size)
        throw AppError(invalidBitmap());
    // Every decoded point takes four bytes, whatever the file's depth.
    const qint64 decodedBytes = qint64(size->width()) * size->height() * 4;
    if (decodedBytes > LargestDecodedBytes)
        throw AppError(tooLarge(size->width(), size->height()));

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(int(std::max<qint64>(previousLimit, decodedBytes >> 20) + 1));
    const QImage image = reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    if (image.isNull()) {
        // A picture this program may hold, but not this machine now.
        if (decodedBytes >= (qint64(previousLimit) << 20))
            throw AppError(tooLarge(size->width(), size->height()));
        throw AppError(invalidBitmap());
    }
    return image;
}

QImage readBitmap(const QString &path)
{
    return bitmapFromBytes(readWholeFile(path));
}

void writeBitmap(const QString &path, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(image))
        throw AppError(Messages::cannotCreateFile(path, writer.errorString()));
    if (const WriteResult result = writeFileAtomically(path, bytes); !result.ok)
        throw AppError(Messages::cannotCreateFile(path, result.reason))
            .withCause(Messages::causeOfSystemError(result.systemError));
}
