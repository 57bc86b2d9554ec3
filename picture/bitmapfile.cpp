#include "picture/bitmapfile.h"

#include "model/apperror.h"
#include "model/causes.h"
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
// No bitmap packs more than this many decoded bytes into one byte of its file (a run-length run
// of 255 points takes two bytes), so a file declaring more is broken, however few points it
// claims; it must not make the reader take memory for them.
constexpr qint64 MostDecodedBytesPerFileByte = 1024;

AppError invalidBitmap()
{
    return AppError(QStringLiteral("Bitmap image is not valid")).withCause(Causes::bitmapInvalid());
}

QString tooLarge(qint64 width, qint64 height)
{
    return QStringLiteral("Рисунок слишком велик: %1 × %2 точек").arg(width).arg(height);
}

struct DeclaredSize
{
    qint64 width = 0;
    qint64 height = 0; // negative in the file for a picture stored top row first

    // Every decoded point takes four bytes, whatever the file's depth.
    bool fitsIn(qint64 bytes) const { return width == 0 || height <= bytes / 4 / width; }
};

// The width and height a bitmap's information header declares; nothing when it is too short.
std::optional<DeclaredSize> declaredSize(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() < BitmapFileHeaderSize + 4)
        return std::nullopt;
    const quint32 headerSize = qFromLittleEndian<quint32>(data + BitmapFileHeaderSize);
    if (headerSize == 12 && bytes.size() >= BitmapFileHeaderSize + 12) // the oldest form
        return DeclaredSize{qFromLittleEndian<quint16>(data + 18),
                            qFromLittleEndian<quint16>(data + 20)};
    if (headerSize >= 40 && bytes.size() >= BitmapFileHeaderSize + 12) {
        return DeclaredSize{std::abs(qint64(qFromLittleEndian<qint32>(data + 18))),
                            std::abs(qint64(qFromLittleEndian<qint32>(data + 22)))};
    }
    return std::nullopt;
}

} // namespace

QImage bitmapFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    if (bytes.size() < BitmapFileHeaderSize)
        throw AppError(QStringLiteral("Stream read error")).withCause(Causes::bitmapTooShort());
    if (!bytes.startsWith("BM"))
        throw invalidBitmap();
    const std::optional<DeclaredSize> size = declaredSize(bytes);
    if (!size)
        throw invalidBitmap();
    if (!size->fitsIn(LargestDecodedBytes))
        throw AppError(tooLarge(size->width, size->height));
    const qint64 decodedBytes = size->width * size->height * 4;
    const int qtLimitMiB = QImageReader::allocationLimit();
    const qint64 qtLimit = qint64(qtLimitMiB) << 20;
    if (decodedBytes > std::max(qtLimit, bytes.size() * MostDecodedBytesPerFileByte))
        throw invalidBitmap();

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    QImageReader::setAllocationLimit(int(std::max<qint64>(qtLimitMiB, decodedBytes >> 20) + 1));
    const QImage image = reader.read();
    QImageReader::setAllocationLimit(qtLimitMiB);
    if (image.isNull()) {
        // A picture this program may hold, but not this machine now.
        if (decodedBytes >= qtLimit)
            throw AppError(tooLarge(size->width, size->height));
        throw invalidBitmap();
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
    writeFileOrThrow(path, bytes);
}
