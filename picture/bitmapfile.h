#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Question pictures are bitmaps, whatever their file is called.

// Reads the file at path as a bitmap; an empty file is an empty picture. Every sound bitmap that
// fits in memory is read. Throws AppError "Cannot open file…", "Stream read error", "Bitmap image
// is not valid", or "Рисунок слишком велик: W × H точек" for one too large to hold.
QImage readBitmap(const QString &path);
QImage bitmapFromBytes(const QByteArray &bytes);

// A bitmap read at no more points than it is used at, and the size it has in its file.
struct PickedBitmap
{
    QImage image;
    QSize size;
};

// Reads the file at path as readBitmap does, but when pickedFor (given the picture's size)
// answers a size smaller in both directions, the picture comes at that size, each point the one
// nearest its place. Of an uncompressed 24-bit bitmap only the rows picked are read, so a huge
// picture costs no more than its picked size.
PickedBitmap readPickedBitmap(const QString &path, const std::function<QSize(QSize)> &pickedFor);

// Refuses the file at path as readBitmap would, judged from its headers and size alone, without
// decoding its points: throws the same AppError for a file that is no regular file, not a
// bitmap, too large or cut short. Compressed points broken inside pass. Waits on no pipe.
void checkBitmapFile(const QString &path);

// Writes image as a bitmap, replacing the file atomically. Throws AppError "Cannot create file…".
void writeBitmap(const QString &path, const QImage &image);
