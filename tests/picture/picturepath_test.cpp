/*
 * Checks how a question's number leads to its bitmap beside the test file, and how two readers
 * treat pictures that are present, missing, unannounced or damaged. The tests set HasImage and the
 * files on disk separately, so that the two can disagree.
 */
#include "model/apperror.h"
#include "picture/questionpicture.h"
#include "picture/questionpictures.h"
#include "tests/support/corefixtures.h"

#include <QTemporaryDir>

TEST(PicturePathTest, namesTheBitmapInTheTestsFolder)
{
    EXPECT_EQ(PicturePath("/t/math.tsf", 12), QStringLiteral("/t/bitmap12.bmp"));
    // Only the folder part of the path is kept, and a dot in the folder's name must not be taken
    // for the start of an extension.
    EXPECT_EQ(PicturePath("/t.v/other.tsf", 1), QStringLiteral("/t.v/bitmap1.bmp"));
    EXPECT_EQ(PicturePath("math.tsf", 3), QStringLiteral("bitmap3.bmp"));
    EXPECT_EQ(PicturePath("", 200), QStringLiteral("bitmap200.bmp"));
}

TEST(QuestionPicturesTest, readsEachAnnouncedPictureAndStopsAtAnUnreadableOne)
{
    QTemporaryDir folder;
    TTest test = freshTest(4, folder.filePath(QStringLiteral("t.tsf")));
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    for (qint32 n : {1, 2})
        test.question(n).HasImage = true;
    storeQuestionPicture(test.TestPath, 1, picture);
    storeQuestionPicture(test.TestPath, 3, picture); // not announced by its question
    // Question 2 has no file.
    const QuestionPictures pictures = QuestionPictures::besideTest(test);
    // A picture needs both the announcement and the file: 2 lacks the file, 3 the announcement, 4
    // both.
    EXPECT_EQ(pictures.numbers(), std::vector<qint32>({1}));
    EXPECT_EQ(pictures.picture(1).size(), picture.size());
    for (qint32 n : {2, 3, 4})
        EXPECT_TRUE(pictures.picture(n).isNull()) << n;

    test.question(4).HasImage = true;
    ASSERT_TRUE(writeBytes(PicturePath(test.TestPath, 4), "too short"));
    EXPECT_APP_ERROR(QuestionPictures::besideTest(test).picture(4),
                     QStringLiteral("Stream read error"));
    QList<qint32> read;
    QList<qint32> failed;
    // Unlike the check above, a damaged picture does not end this reading: question 4 goes to the
    // error callback. Question 2, announced without a file, still reaches the first callback,
    // while unannounced question 3 reaches neither.
    readPickedPicturesOfQuestions(
        test, 1, qint32(test.Questions.size()), [](const QSize &size) { return size; },
        [&](qint32 n, const std::optional<PickedBitmap> &) { read.append(n); },
        [&](qint32 n, const AppError &) { failed.append(n); });
    EXPECT_EQ(read, QList<qint32>({1, 2}));
    EXPECT_EQ(failed, QList<qint32>({4}));
}
