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
#include <optional>
#include <vector>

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
    return AppError(AppError::Kind::BadFormat, QStringLiteral("Bitmap image is not valid"))
        .withCause(Causes::bitmapInvalid());
}

QString tooLarge(qint64 width, qint64 height)
{
    return QStringLiteral("Рисунок слишком велик: %1 × %2 точек").arg(width).arg(height);
}

// Every decoded point takes four bytes, whatever the file's depth.
bool fitsIn(qint64 width, qint64 height, qint64 bytes)
{
    return width == 0 || height <= bytes / 4 / width;
}

// What a bitmap's headers declare, as far as reading it safely needs.
struct BitmapHeader
{
    qint64 width = 0;
    qint64 height = 0; // negative in the file for a picture stored top row first
    qint64 bitsPerPoint = 0;
    quint32 compression = 0;
    qint64 pixelStart = 0; // the least offset of the points: past both headers
    bool topRowFirst = false;

    bool fitsIn(qint64 bytes) const { return ::fitsIn(width, height, bytes); }

    // The file size that holds every point of an uncompressed picture; nothing when the points
    // are compressed, whose size only decoding tells.
    std::optional<qint64> uncompressedFileBytes() const
    {
        constexpr quint32 Plain = 0, BitFields = 3;
        if (compression != Plain && compression != BitFields)
            return std::nullopt;
        const qint64 rowBytes = (width * bitsPerPoint + 31) / 32 * 4;
        return pixelStart + rowBytes * height;
    }
};

// The oldest form of the information header, and the longest of its later forms.
constexpr qsizetype CoreHeaderSize = 12;
constexpr qsizetype LongestHeaderSize = 124;

// A bitmap's headers; nothing when they are too short or of no known form.
std::optional<BitmapHeader> bitmapHeader(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    if (bytes.size() < BitmapFileHeaderSize + CoreHeaderSize)
        return std::nullopt;
    const quint32 headerSize = qFromLittleEndian<quint32>(data + BitmapFileHeaderSize);
    const qint64 pointsOffset = qFromLittleEndian<quint32>(data + 10);
    const qint64 pixelStart = std::max(pointsOffset, BitmapFileHeaderSize + qint64(headerSize));
    if (headerSize == CoreHeaderSize) {
        return BitmapHeader{qFromLittleEndian<quint16>(data + 18),
                            qFromLittleEndian<quint16>(data + 20),
                            qFromLittleEndian<quint16>(data + 24), 0, pixelStart};
    }
    if (headerSize >= 40 && bytes.size() >= BitmapFileHeaderSize + 20) {
        const qint64 height = qFromLittleEndian<qint32>(data + 22);
        return BitmapHeader{std::abs(qint64(qFromLittleEndian<qint32>(data + 18))),
                            std::abs(height),
                            qFromLittleEndian<quint16>(data + 28),
                            qFromLittleEndian<quint32>(data + 30),
                            pixelStart,
                            height < 0};
    }
    return std::nullopt;
}

// Refuses, before any memory is taken for its points, a bitmap too large to hold or whose file
// is too short for what it declares.
BitmapHeader checkedHeader(const QByteArray &bytes)
{
    if (bytes.size() < BitmapFileHeaderSize)
        throw AppError(AppError::Kind::BadFormat, QStringLiteral("Stream read error"))
            .withCause(Causes::bitmapTooShort());
    if (!bytes.startsWith("BM"))
        throw invalidBitmap();
    const std::optional<BitmapHeader> header = bitmapHeader(bytes);
    if (!header)
        throw invalidBitmap();
    if (!header->fitsIn(LargestDecodedBytes))
        throw AppError(AppError::Kind::BadFormat, tooLarge(header->width, header->height));
    return *header;
}

// How many bytes of the file a bitmap with these headers can use; past them nothing is read.
qint64 usableFileBytes(const BitmapHeader &header)
{
    // Compressed points take at most two bytes each, and each row two more for its end.
    return header.uncompressedFileBytes().value_or(
        header.pixelStart + header.width * header.height * 2 + header.height * 2 + 2);
}

// Refuses a bitmap whose file, of fileBytes, cannot hold what its headers declare.
void checkFileHolds(const BitmapHeader &header, qint64 fileBytes)
{
    // Qt reads a cut-off bitmap as a picture black below the cut.
    if (fileBytes < header.uncompressedFileBytes().value_or(0))
        throw invalidBitmap();
    const qint64 qtLimit = qint64(QImageReader::allocationLimit()) << 20;
    if (header.width * header.height * 4 >
        std::max(qtLimit, fileBytes * MostDecodedBytesPerFileByte))
        throw invalidBitmap();
}

// The headers of the bitmap in file, refused as checkedHeader refuses them, and how many of the
// file's bytes they can use; nothing for an empty file, which is an empty picture.
struct FileHeader
{
    BitmapHeader header;
    qint64 usableBytes = 0;
};

std::optional<FileHeader> fileHeader(const PartlyReadFile &file)
{
    const QByteArray start = file.readAt(0, BitmapFileHeaderSize + LongestHeaderSize);
    if (start.isEmpty())
        return std::nullopt;
    const BitmapHeader header = checkedHeader(start);
    const qint64 usable = std::min(file.size(), usableFileBytes(header));
    checkFileHolds(header, usable);
    return FileHeader{header, usable};
}

bool smallerInBoth(const QSize &size, const QSize &than)
{
    return size.width() < than.width() && size.height() < than.height();
}

// The points of an uncompressed 24-bit picture at picked size, each the one nearest its place,
// read row by row from the file.
QImage pickedPoints(const PartlyReadFile &file, const BitmapHeader &header, const QSize &picked)
{
    const qint64 rowBytes = (header.width * 24 + 31) / 32 * 4;
    std::vector<qint64> columns(std::size_t(picked.width()));
    for (int x = 0; x < picked.width(); ++x)
        columns[std::size_t(x)] = 3 * ((2 * qint64(x) + 1) * header.width / (2 * picked.width()));
    QImage image(picked, QImage::Format_RGB32);
    for (int y = 0; y < picked.height(); ++y) {
        const qint64 row = (2 * qint64(y) + 1) * header.height / (2 * picked.height());
        const qint64 stored = header.topRowFirst ? row : header.height - 1 - row;
        const QByteArray bytes = file.readAt(header.pixelStart + stored * rowBytes, rowBytes);
        if (bytes.size() < rowBytes)
            throw invalidBitmap(); // the file shrank while it was read
        const auto *points = reinterpret_cast<const uchar *>(bytes.constData());
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (const qint64 column : columns) {
            const uchar *point = points + column;
            *line++ = qRgb(point[2], point[1], point[0]);
        }
    }
    return image;
}

} // namespace

PickedBitmap readPickedBitmap(const QString &path, const std::function<QSize(QSize)> &pickedFor)
{
    const PartlyReadFile file(path);
    const std::optional<FileHeader> start = fileHeader(file);
    if (!start)
        return {};
    const BitmapHeader &header = start->header;
    const QSize size(int(header.width), int(header.height));
    const QSize picked = pickedFor(size);
    if (!smallerInBoth(picked, size))
        return {bitmapFromBytes(file.readAt(0, start->usableBytes)), size};
    if (header.compression == 0 && header.bitsPerPoint == 24)
        return {pickedPoints(file, header, picked), size};
    return {bitmapFromBytes(file.readAt(0, start->usableBytes))
                .scaled(picked, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            size};
}

void checkBitmapFile(const QString &path)
{
    fileHeader(PartlyReadFile(path));
}

QImage bitmapFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const BitmapHeader header = checkedHeader(bytes);
    checkFileHolds(header, bytes.size());
    const qint64 decodedBytes = header.width * header.height * 4;
    const int qtLimitMiB = QImageReader::allocationLimit();
    const qint64 qtLimit = qint64(qtLimitMiB) << 20;

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    QImageReader::setAllocationLimit(int(std::max<qint64>(qtLimitMiB, decodedBytes >> 20) + 1));
    const QImage image = reader.read();
    QImageReader::setAllocationLimit(qtLimitMiB);
    if (image.isNull()) {
        // A picture this program may hold, but not this machine now.
        if (decodedBytes >= qtLimit)
            throw AppError(AppError::Kind::BadFormat, tooLarge(header.width, header.height));
        throw invalidBitmap();
    }
    return image;
}

QImage readBitmap(const QString &path)
{
    return readPickedBitmap(path, [](const QSize &size) { return size; }).image;
}

void writeBitmap(const QString &path, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(image))
        throw AppError(AppError::Kind::CannotWrite,
                       Messages::cannotCreateFile(path, writer.errorString()));
    writeFileOrThrow(path, bytes, FileCommitSteps::system(), Links::Refuse);
}
