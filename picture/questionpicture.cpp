/*
 * Ties a question number to a bitmap file in the test's folder, and reads, checks or stores the
 * picture there through the bitmap functions. Reading and writing both take their path from
 * PicturePath, so they agree on the place. When reading or checking, a missing file is an ordinary
 * answer, while a file that is there but cannot be read throws AppError.
 */
#include "picture/questionpicture.h"

#include "model/apperror.h"
#include "picture/bitmapfile.h"

#include <QFileInfo>

QString PicturePath(const QString &testPath, qint64 n)
{
    // Without a slash lastIndexOf gives -1, so left(0) leaves an empty folder; "a/b" with n = 3
    // gives "a/bitmap3.bmp".
    const QString folder = testPath.left(testPath.lastIndexOf(u'/') + 1);
    return folder + QStringLiteral("bitmap%1.bmp").arg(n);
}

bool hasQuestionPictureFile(const QString &testPath, qint64 n)
{
    return QFileInfo::exists(PicturePath(testPath, n));
}

std::optional<PickedBitmap> loadPickedQuestionPicture(const QString &testPath, qint64 n,
                                                      const std::function<QSize(QSize)> &pickedFor)
{
    if (!hasQuestionPictureFile(testPath, n))
        return std::nullopt;
    return readPickedBitmap(PicturePath(testPath, n), pickedFor);
}

bool checkQuestionPicture(const QString &testPath, qint64 n)
{
    if (!hasQuestionPictureFile(testPath, n))
        return false;
    checkBitmapFile(PicturePath(testPath, n));
    return true;
}

std::optional<QImage> loadQuestionPicture(const QString &testPath, qint64 n)
{
    const std::optional<PickedBitmap> picture =
        loadPickedQuestionPicture(testPath, n, [](const QSize &size) { return size; });
    return picture ? std::optional(picture->image) : std::nullopt;
}

void storeQuestionPicture(const QString &testPath, qint64 n, const QImage &picture)
{
    writeBitmap(PicturePath(testPath, n), picture);
}

void readPickedPicturesOfQuestions(
    const TTest &test, qint32 first, qint32 last, const std::function<QSize(QSize)> &pickedFor,
    const std::function<void(qint32 n, std::optional<PickedBitmap> picture)> &take,
    const std::function<void(qint32 n, const AppError &error)> &failed)
{
    for (qint32 n = first; n <= last; ++n) {
        // Numbers start at 1 and the vector at 0, so first must be at least 1 and last at most the
        // question count.
        if (!test.Questions[std::size_t(n) - 1].HasImage)
            continue;
        std::optional<PickedBitmap> picture;
        try {
            picture = loadPickedQuestionPicture(test.TestPath, n, pickedFor);
        } catch (const AppError &error) {
            if (!failed)
                throw;
            failed(n, error);
            continue;
        }
        // Stands outside the try, so an AppError thrown by take reaches the caller and not failed.
        take(n, std::move(picture));
    }
}
