#pragma once

#include "tests/support/testfiles.h"

#include <QByteArray>
#include <QtEndian>

// A 24-bit bitmap of width × height written straight to disk, row by row, so a picture larger
// than Qt's default allocation limit costs the test no such image in memory. A header alone
// (withPixels false) declares the size and stops there.
inline bool writeTrueColourBitmap(const QString &path, qint32 width, qint32 height,
                                  bool withPixels = true)
{
    const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4;
    const qint64 pixelBytes = rowBytes * height;
    QByteArray header(54, '\0');
    auto *h = reinterpret_cast<uchar *>(header.data());
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(quint32(54 + pixelBytes), h + 2);
    qToLittleEndian<quint32>(54, h + 10);
    qToLittleEndian<quint32>(40, h + 14);
    qToLittleEndian<qint32>(width, h + 18);
    qToLittleEndian<qint32>(height, h + 22);
    qToLittleEndian<quint16>(1, h + 26);
    qToLittleEndian<quint16>(24, h + 28);
    qToLittleEndian<quint32>(quint32(pixelBytes), h + 34);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size())
        return false;
    if (!withPixels)
        return true;
    QByteArray row(rowBytes, '\0');
    for (qint32 y = 0; y < height; ++y) {
        row.fill(char(y * 255 / height)); // a gradient, so the picture is not one colour
        if (file.write(row) != row.size())
            return false;
    }
    return file.flush();
}
