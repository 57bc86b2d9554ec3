/*
 * Finds question pictures by number beside the test file and passes reading and writing on to the
 * bitmap functions.
 */
#include "picture/questionpicture.h"

#include "picture/bitmapfile.h"

#include <QFileInfo>

QString PicturePath(const QString &testPath, qint64 n)
{
    // Without a slash lastIndexOf gives -1, so left(0) leaves the folder empty. "a/b/x" with n = 3
    // gives "a/b/bitmap3.bmp".
    const QString folder = testPath.left(testPath.lastIndexOf(u'/') + 1);
    return folder + QStringLiteral("bitmap%1.bmp").arg(n);
}

std::optional<QImage> loadQuestionPicture(const QString &testPath, qint64 n)
{
    const QString path = PicturePath(testPath, n);
    // Checked first so that a missing file counts as no picture and not as a read error.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return readBitmap(path);
}

void storeQuestionPicture(const QString &testPath, qint64 n, const QImage &picture)
{
    writeBitmap(PicturePath(testPath, n), picture);
}

std::vector<QImage> picturesOfTest(const TTest &test)
{
    std::vector<QImage> pictures(test.Questions.size());
    for (std::size_t i = 0; i < test.Questions.size(); ++i) {
        // A marked question whose file is missing keeps a null image.
        if (test.Questions[i].HasImage)
            pictures[i] = loadQuestionPicture(test.TestPath, qint64(i) + 1).value_or(QImage());
    }
    return pictures;
}
