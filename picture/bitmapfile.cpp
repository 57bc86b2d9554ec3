#include "picture/bitmapfile.h"

#include "model/apperror.h"
#include "testfile/atomicfile.h"
#include "testfile/wholefile.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace {

constexpr qsizetype BitmapFileHeaderSize = 14;

} // namespace

QImage bitmapFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    if (bytes.size() < BitmapFileHeaderSize)
        throw AppError(QStringLiteral("Stream read error"));
    if (!bytes.startsWith("BM"))
        throw AppError(QStringLiteral("Bitmap image is not valid"));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    const QImage image = reader.read();
    if (image.isNull())
        throw AppError(QStringLiteral("Bitmap image is not valid"));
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
        throw AppError(Messages::cannotCreateFile(path, result.reason));
}
