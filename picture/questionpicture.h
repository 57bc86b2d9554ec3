#pragma once

#include "model/test.h"
#include "picture/bitmapfile.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// Where question n's picture lives: "bitmap" n ".bmp" in the folder of the test file, or in the
// current folder when the test path names none. The test's own name plays no part, so two tests
// in one folder share their pictures.
QString PicturePath(const QString &testPath, qint64 n);

// Whether question n's picture file is there; a link that leads nowhere is no picture file, as a
// missing file is not.
bool hasQuestionPictureFile(const QString &testPath, qint64 n);

// Question n's picture when its file exists; nothing when there is none. Throws AppError as
// readBitmap does when the file is there but cannot be read.
std::optional<QImage> loadQuestionPicture(const QString &testPath, qint64 n);

// Whether question n's picture file is there; when it is, throws AppError as loadQuestionPicture
// would for one that cannot be read, judged as checkBitmapFile judges it, without decoding.
bool checkQuestionPicture(const QString &testPath, qint64 n);

// The same, read at no more points than pickedFor asks for, as readPickedBitmap reads it.
std::optional<PickedBitmap> loadPickedQuestionPicture(const QString &testPath, qint64 n,
                                                      const std::function<QSize(QSize)> &pickedFor);

class AppError;

// Reads the picture of every question from first to last whose "image_" is set, in question
// order and one at a time, each at no more points than pickedFor asks for (as readPickedBitmap
// reads it), so a caller that shrinks each at once never holds two whole and several threads can
// share the reading: take(n, picture) gets each, nothing when its file is not there. A picture
// that cannot be read goes to failed(n, error), and the next is read; without failed, the
// AppError is thrown as loadQuestionPicture throws it.
void readPickedPicturesOfQuestions(
    const TTest &test, qint32 first, qint32 last, const std::function<QSize(QSize)> &pickedFor,
    const std::function<void(qint32 n, std::optional<PickedBitmap> picture)> &take,
    const std::function<void(qint32 n, const AppError &error)> &failed = {});

// Writes question n's picture beside the test, replacing any file there atomically. Throws
// AppError "Cannot create file…".
void storeQuestionPicture(const QString &testPath, qint64 n, const QImage &picture);
