// What stands where a file is written or read: device nodes, pipes, symbolic links that lead
// nowhere, in a loop or out of the test's folder. Each is left exactly as it was, and nothing
// waits on a pipe.
#include "authoring/importplan.h"
#include "formats/common/importedquestions.h"
#include "model/apperror.h"
#include "picture/bitmapfile.h"
#include "picture/questionpicture.h"
#include "testfile/atomicfile.h"
#include "testfile/wholefile.h"
#include "testfile/writer.h"
#include "tests/faults/faultsupport.h"
#include "tests/faults/irregularentries.h"
#include "tests/support/bitmaps.h"
#include "tests/support/corefixtures.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

class SpecialTarget : public testing::TestWithParam<Target>
{
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("out"));

    void SetUp() override
    {
        if (GetParam().needsRoot && !isRoot())
            GTEST_SKIP() << "making a device node needs root";
        ASSERT_TRUE(GetParam().make(path));
    }
};

} // namespace

TEST_P(SpecialTarget, isRefusedAndLeftAsItWas)
{
    const QString before = entryOf(path);
    const std::optional<AppError> error = errorOf([&] { writeFileOrThrow(path, "data"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(),
              QStringLiteral("Cannot create file \"%1\". Not a regular file").arg(path));
    EXPECT_FALSE(error->cause().isEmpty());

    TTest test = freshTest(1, path);
    EXPECT_EQ(failureOf([&] { SaveTestFile(test); }), Messages::unableToWrite(path));
    EXPECT_EQ(entryOf(path), before);
}

TEST_P(SpecialTarget, isNotReadAndNothingWaits)
{
    // A pipe opened to read waits for a writer; the child's alarm turns that into a failure.
    const int code = inChild([&] {
        ::alarm(10);
        const std::optional<AppError> error = errorOf([&] { readBitmap(path); });
        return error && error->message().startsWith(
                            QStringLiteral("Cannot open file \"%1\". ").arg(path))
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0) << "128 + 14 is a read that hung";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTarget, testing::ValuesIn(SpecialTargets),
                         [](const auto &kind) { return caseNameOf(kind.param.what); });

TEST(ReadTarget, endlessDeviceIsNotRead)
{
    const QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("bitmap1.bmp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    EXPECT_APP_ERROR(readBitmap(link),
                     QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(link));
    EXPECT_APP_ERROR(readWholeFile(link),
                     QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(link));
}

// A 3 GB sparse file behind a small bitmap's headers: only what the headers need is read.
TEST(ReadTarget, hugeFileIsReadNoFurtherThanItsPictureNeeds)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bitmap1.bmp"));
    ASSERT_TRUE(writeTrueColourBitmap(path, 10, 10));
    ASSERT_EQ(::truncate(encoded(path).constData(), off_t(3) << 30), 0);
    const int code = inChild([&] {
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        const QImage picture = readBitmap(path);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const long grownMiB = (after.ru_maxrss - before.ru_maxrss) / 1024;
        return picture.size() == QSize(10, 10) && grownMiB < 64 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

// Question pictures have names the program makes up, so a link planted under such a name
// must not carry a write out of the test's folder.
TEST(PictureTarget, linkUnderAPictureNameIsInTheWayAndLeftAlone)
{
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("test"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
    const QString testPath = folder + QStringLiteral("/t.tsf");
    const QString outside = elsewhere + QStringLiteral("/existing.bmp");
    ASSERT_TRUE(writeBytes(outside, "outside"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere/created.bmp"), PicturePath(testPath, 1)));
    ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere/existing.bmp"), PicturePath(testPath, 2)));

    ImportResult imported;
    for (int n = 0; n < 3; ++n) {
        ImportedQuestion question;
        question.picture = QImage(4, 4, QImage::Format_RGB32);
        question.picture.fill(Qt::red);
        imported.questions.push_back(question);
    }
    EXPECT_EQ(replacedPictures(importedPictures(imported), testPath),
              QStringList({PicturePath(testPath, 1), PicturePath(testPath, 2)}));

    for (qint64 n : {1, 2}) {
        const QString link = PicturePath(testPath, n);
        const QString before = entryOf(link);
        EXPECT_APP_ERROR(storeQuestionPicture(testPath, n, imported.questions[0].picture),
                         QStringLiteral("Cannot create file \"%1\". Is a symbolic link").arg(link));
        EXPECT_EQ(entryOf(link), before);
    }
    EXPECT_FALSE(QFile::exists(elsewhere + QStringLiteral("/created.bmp")));
    EXPECT_EQ(readBytes(outside), "outside");
}

namespace {

// The folder's entries with their bytes, so that any change to it shows.
std::map<QString, QByteArray> folderContent(const QString &folder)
{
    std::map<QString, QByteArray> content;
    for (const QFileInfo &entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        content[entry.fileName()] = entry.isFile() ? readBytes(entry.filePath()) : "folder";
    return content;
}

std::vector<QImage> redPictures(int count)
{
    std::vector<QImage> pictures(std::size_t(count), QImage(4, 4, QImage::Format_RGB32));
    for (QImage &picture : pictures)
        picture.fill(Qt::red);
    return pictures;
}

struct HalfWayCase
{
    const char *what;
    bool asNobody;
    std::function<void(const QString &folder)> prepare;
    bool testFails; // the test's own write fails after every picture was written
};

} // namespace

// An import writes its pictures and then the test, or leaves the folder as it was: a target that
// cannot be written is found before anything is, and a write that fails even so takes back the
// pictures written before it.
TEST(ImportTargets, failureLeavesTheFolderAsItWas)
{
    const HalfWayCase cases[] = {
        {"the third picture's name is a folder", false,
         [](const QString &folder) { QDir(folder).mkdir(QStringLiteral("bitmap3.bmp")); }, false},
        {"the folder takes no new files", true,
         [](const QString &folder) { ::chmod(encoded(folder).constData(), 0555); }, false},
        {"the test is read-only", true,
         [](const QString &folder) {
             ::chmod(encoded(folder + QStringLiteral("/t.tsf")).constData(), 0444);
         },
         false},
        {"the test's write fails after the pictures", false, [](const QString &) {}, true},
    };
    for (const HalfWayCase &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asNobody && !isRoot())
            continue; // other users' permissions need root
        const QTemporaryDir dir;
        ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 0755), 0); // for the other user
        const QString folder = dir.filePath(QStringLiteral("test"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString testPath = folder + QStringLiteral("/t.tsf");
        ASSERT_TRUE(writeBytes(testPath, "the earlier test"));
        ASSERT_TRUE(writeBytes(PicturePath(testPath, 1), "the earlier picture"));
        ::chmod(encoded(testPath).constData(), 0666);
        ::chmod(encoded(PicturePath(testPath, 1)).constData(), 0666);
        ::chmod(encoded(folder).constData(), 0777);
        c.prepare(folder);
        const std::map<QString, QByteArray> before = folderContent(folder);
        const auto store = [&] {
            storePictures(redPictures(3), testPath, [&] {
                if (c.testFails)
                    throw AppError(AppError::Kind::CannotWrite, QStringLiteral("no room"));
                writeFileOrThrow(testPath, "the new test");
            });
        };
        const int failed = c.asNobody ? asNobody([&] { return errorOf(store) ? 1 : 0; })
                                      : (errorOf(store) ? 1 : 0);
        EXPECT_EQ(failed, 1);
        ::chmod(encoded(folder).constData(), 0777);
        ::chmod(encoded(testPath).constData(), 0666);
        EXPECT_EQ(folderContent(folder), before);
    }
}
