#pragma once

#include <QImage>
#include <QString>

// Question pictures are bitmaps, whatever their file is called.

// Reads the file at path as a bitmap; an empty file is an empty picture. Every sound bitmap that
// fits in memory is read. Throws AppError "Cannot open file…", "Stream read error", "Bitmap image
// is not valid", or "Рисунок слишком велик: W × H точек" for one too large to hold.
QImage readBitmap(const QString &path);
QImage bitmapFromBytes(const QByteArray &bytes);

// Writes image as a bitmap, replacing the file atomically. Throws AppError "Cannot create file…".
void writeBitmap(const QString &path, const QImage &image);
