// Saving under real faults: a full file system, a file size limit, denied permissions and an
// immutable file. Each case first proves that the fault really happens, then that the earlier
// file survives byte for byte with nothing left beside it.
#include "authoring/savetest.h"
#include "model/apperror.h"
#include "picture/bitmapfile.h"
#include "testfile/scrambler.h"
#include "testfile/writer.h"
#include "tests/faults/faultsupport.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"
#include "tests/support/tmpfs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST_F(SaveFaults, fullFileSystemAtEveryPageOfTheLargestTest)
{
    if (!isRoot())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(mountPrivateTmpfs(folder, 4 * 1024 * 1024));
    writeEarlier(largestTest(path));
    // A different filler letter makes the new bytes differ from the earlier ones, so a partly
    // replaced file could not pass for the old one.
    const TTest next = largestTest(path, MaxQuestionCount, u'б');
    const QByteArray nextBytes = testFileBytes(next);
    // Rounds up, because a page begun is a page used: a size of Page + 1 gives 2.
    const qint64 pagesNeeded = (nextBytes.size() + Page - 1) / Page;
    // Makes sure the loop really tries many points; a small test would pass after a few rounds.
    ASSERT_GT(pagesNeeded, 100);

    // Every amount of space that is too small is tried, from no page at all to one page short. The
    // earlier file stays on the file system meanwhile, so the new one needs room for all its
    // pages.
    for (qint64 pages = 0; pages < pagesNeeded; ++pages) {
        SCOPED_TRACE(pages);
        ASSERT_TRUE(leaveFreePages(folder, pages));
        EXPECT_EQ(failureOf([&] { SaveTestFile(next); }), Messages::unableToWrite(path));
        expectEarlierKept();
        countFaultPoint();
    }
    // With exactly enough pages the same save succeeds, which shows that the failures above came
    // from the missing space alone.
    ASSERT_TRUE(leaveFreePages(folder, pagesNeeded));
    EXPECT_EQ(failureOf([&] { SaveTestFile(next); }), std::nullopt);
    EXPECT_EQ(readBytes(path), nextBytes);
}

TEST_F(SaveFaults, fullFileSystemWhileScramblingKeepsThePlainFile)
{
    if (!isRoot())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(mountPrivateTmpfs(folder, 2 * 1024 * 1024));
    writeEarlier(largestTest(path, 60));
    // Scrambling replaces bytes one for one, so the plain file's size also tells how many pages
    // the scrambled one needs.
    const qint64 pagesNeeded = (earlier.size() + Page - 1) / Page;
    for (qint64 pages = 0; pages < pagesNeeded; ++pages) {
        SCOPED_TRACE(pages);
        ASSERT_TRUE(leaveFreePages(folder, pages));
        EXPECT_EQ(failureOf([&] { scrambleTestFile(path, path); }),
                  Messages::cannotCreateFile(path, QStringLiteral("No space left on device")));
        expectEarlierKept();
        countFaultPoint();
    }
}

TEST_F(SaveFaults, fileSizeLimitAtEveryByteOfASmallTest)
{
    TTest test = largestTest(path, 1);
    test.question(1).QText = QStringLiteral("Короткий вопрос");
    test.question(1).Answers.fill(QStringLiteral("да"));
    writeEarlier(test);
    // Changes the content, so that a save that went through by mistake would be seen in the file.
    test.TestName = QStringLiteral("Другое название");
    const qint64 size = testFileBytes(test).size();
    // The last round, with the limit equal to the size, is the counter-check: there the save has
    // to succeed.
    for (qint64 limit = 0; limit <= size; ++limit) {
        SCOPED_TRACE(limit);
        // The limit applies to the whole process, so it is set in a child and the test itself can
        // go on writing. The signal is ignored because it would otherwise end the child, whereas
        // now the write fails with an error the writer can report.
        const int outcome = inChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit cap{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &cap);
            const auto failure = failureOf([&] { SaveTestFile(test); });
            if (!failure)
                return 1;
            // 0 is the expected failure, 1 above means that the test was saved, and 2 a failure
            // with some other message.
            return *failure == Messages::unableToWrite(path) ? 0 : 2;
        });
        if (limit < size) {
            EXPECT_EQ(outcome, 0);
            expectEarlierKept();
            countFaultPoint();
        } else {
            EXPECT_EQ(outcome, 1) << "the whole file fits the limit and must be saved";
        }
    }
}

TEST_F(SaveFaults, fileSizeLimitInsideLargeTestsAndPictures)
{
    writeEarlier(largestTest(path));
    const TTest next = largestTest(path, MaxQuestionCount, u'в');
    const QString picture = dir.filePath(QStringLiteral("bitmap1.bmp"));
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    writeBitmap(picture, image);
    const QByteArray earlierPicture = readBytes(picture);
    // From here on the image differs from the stored picture, so any overwriting would show in the
    // comparison with earlierPicture.
    image.fill(Qt::magenta);

    const qint64 size = testFileBytes(next).size();
    // Steps of 4093 give the limits 1, 4094, 8187 and so on, which drift by three bytes against
    // blocks of 4096 and so do not always cut at the same place within one.
    for (qint64 limit = 1; limit < size; limit += 4093) {
        SCOPED_TRACE(limit);
        const int outcome = inChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit cap{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &cap);
            const bool testFailed = failureOf([&] { SaveTestFile(next); }).has_value();
            // Once the limit is large enough for the picture, writing it would succeed and change
            // the file. It is then not tried, and this half counts as passed.
            const bool pictureFailed =
                limit >= earlierPicture.size() || failureOf([&] { writeBitmap(picture, image); });
            return testFailed && pictureFailed ? 0 : 1;
        });
        EXPECT_EQ(outcome, 0);
        EXPECT_EQ(readBytes(picture), earlierPicture);
        expectEarlierKept({QStringLiteral("bitmap1.bmp"), QStringLiteral("test.tsf")});
        // Two faults are counted while both writes fail, and one when only the test is still too
        // large.
        countFaultPoint(limit < earlierPicture.size() ? 2 : 1);
    }
}

TEST_F(SaveFaults, deniedFolderAndReadOnlyFileForAnOrdinaryUser)
{
    if (!isRoot())
        GTEST_SKIP() << "changing to another user needs root";
    writeEarlier(largestTest(path, 3));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const auto saveIsDenied = [&] {
        const QByteArray probe = QFile::encodeName(dir.filePath(QStringLiteral("probe")));
        // Without this probe a folder left open by mistake would look like a fault in saving; the
        // separate code 4 tells the two apart.
        if (::open(probe.constData(), O_WRONLY | O_CREAT, 0600) >= 0 || errno != EACCES)
            return 4; // the folder must really be closed to this user
        const auto failure = failureOf([&] { SaveTestFile(largestTest(path, 5)); });
        // A save that succeeds gives an empty optional, which equals no message, so it is reported
        // as 1.
        return failure == Messages::unableToWrite(path) ? 0 : 1;
    };
    EXPECT_EQ(asNobody(saveIsDenied), 0);
    expectEarlierKept();
    countFaultPoint();

    // A folder open to everyone, but the file itself read-only.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    // Replacing a file by renaming needs rights on the folder, not on the file. Here the rename
    // would be allowed, so the save has to respect the read-only mode by itself.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(asNobody([&] {
                  if (::open(QFile::encodeName(path).constData(), O_WRONLY) >= 0 || errno != EACCES)
                      return 4;
                  const auto failure = failureOf([&] { SaveTestFile(largestTest(path, 5)); });
                  return failure == Messages::unableToWrite(path) ? 0 : 1;
              }),
              0);
    expectEarlierKept();
    countFaultPoint();
}

TEST_F(SaveFaults, immutableFileIsNotReplaced)
{
    writeEarlier(largestTest(path, 3));
    // Opened before the flag is set and kept open, since the same descriptor is used to clear the
    // flag at the end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    // The second half runs only if the flags could be read. It adds the immutable bit to the
    // existing flags and writes them back, so the others are kept.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 ||
        (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)) {
        ::close(fd);
        GTEST_SKIP() << "this file system or user cannot make a file immutable";
    }
    EXPECT_LT(::open(QFile::encodeName(path).constData(), O_WRONLY), 0) << "not really immutable";
    // EPERM, not EACCES, is what Linux gives for an immutable file, so this tells the flag apart
    // from ordinary permissions.
    EXPECT_EQ(errno, EPERM);

    EXPECT_EQ(failureOf([&] { SaveTestFile(largestTest(path, 5)); }),
              Messages::unableToWrite(path));
    expectEarlierKept();
    countFaultPoint();

    // Must be reached even when a check above fails, because an immutable file cannot be deleted
    // with its temporary folder. The checks in between are therefore EXPECT and not ASSERT, which
    // would leave the test.
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
}

// As root nothing stops the save, so nothing but the writer keeps a read-only test read-only or
// a file's special bits (which a change of owner clears).
TEST_F(SaveFaults, replacedFileKeepsModeOwnerAndGroup)
{
    if (!isRoot())
        GTEST_SKIP() << "giving a file to another user needs root";
    writeEarlier(largestTest(path, 3));
    // Covers read-only modes as well as the set-user, set-group and sticky bits, such as 04755,
    // 02755 and 01644.
    for (const mode_t mode : {0640, 0444, 0400, 04755, 02755, 01644, 06000}) {
        // The owner is set before the mode, as the other order would lose the special bits before
        // the save even starts.
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        SaveTestFile(largestTest(path, 4));
        struct stat info
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, Nobody);
        EXPECT_EQ(info.st_gid, Nobody);
        // Masks out the file type, which st_mode holds as well, and keeps the permission and
        // special bits.
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
    }
}

} // namespace
