#pragma once

#include "tests/support/testfiles.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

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

// An 8-bit run-length bitmap side × side points square in four colours: every row starts with
// runs of 255 points, 32 of them, and ends there, the rest left to the first colour. About 66
// bytes a row, so a picture of 16384 points square takes 1 MB and decodes to 256 MB.
inline QByteArray runLengthBitmap(qint32 side)
{
    constexpr qsizetype Colours = 4;
    constexpr qsizetype HeadersSize = 14 + 40 + 4 * 256;
    QByteArray row;
    for (int run = 0; run < 32; ++run)
        row += QByteArray::fromRawData("\xff", 1) + char(run % Colours);
    row += QByteArray(2, '\0'); // the end of the row
    QByteArray bytes(HeadersSize, '\0');
    auto *h = reinterpret_cast<uchar *>(bytes.data());
    h[0] = 'B';
    h[1] = 'M';
    const qsizetype pointBytes = row.size() * side + 2;
    qToLittleEndian<quint32>(quint32(HeadersSize + pointBytes), h + 2);
    qToLittleEndian<quint32>(quint32(HeadersSize), h + 10);
    qToLittleEndian<quint32>(40, h + 14);
    qToLittleEndian<qint32>(side, h + 18);
    qToLittleEndian<qint32>(side, h + 22);
    qToLittleEndian<quint16>(1, h + 26);
    qToLittleEndian<quint16>(8, h + 28);
    qToLittleEndian<quint32>(1, h + 30); // run-length coded, 8 bits a point
    qToLittleEndian<quint32>(quint32(pointBytes), h + 34);
    qToLittleEndian<quint32>(256, h + 46);
    const uchar palette[Colours][3] = {{255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {255, 0, 0}};
    for (qsizetype c = 0; c < Colours; ++c)
        std::copy(palette[c], palette[c] + 3, h + 54 + 4 * c); // blue, green, red
    bytes.reserve(HeadersSize + pointBytes);
    for (qint32 y = 0; y < side; ++y)
        bytes += row;
    bytes += QByteArray::fromRawData("\0\1", 2); // the end of the picture
    return bytes;
}
