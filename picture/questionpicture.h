#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Where question n's picture lives: "bitmap" n ".bmp" in the folder of the test file, or in the
// current folder when the test path names none. The test's own name plays no part, so two tests
// in one folder share their pictures.
QString PicturePath(const QString &testPath, qint64 n);

// Question n's picture when its file exists; nothing when there is none. Throws AppError as
// readBitmap does when the file is there but cannot be read.
std::optional<QImage> loadQuestionPicture(const QString &testPath, qint64 n);

// Writes question n's picture beside the test, replacing any file there atomically. Throws
// AppError "Cannot create file…".
void storeQuestionPicture(const QString &testPath, qint64 n, const QImage &picture);
