// Saving where replacing the file would change what it is, so it is overwritten in place: a
// folder closed to new files, a file with other hard links, another user's file. Each case
// proves the condition really holds before saving.
#include "authoring/savetest.h"
#include "model/apperror.h"
#include "testfile/replacedcopy.h"
#include "testfile/scrambler.h"
#include "testfile/writer.h"
#include "tests/faults/faultsupport.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"
#include "tests/support/tmpfs.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Follows symbolic links, so a link gives the owner, mode and inode of its target. The word struct
// is needed because the function stat hides the type of that name.
struct stat statOf(const QString &path)
{
    struct stat info
    {
    };
    ::stat(encoded(path).constData(), &info);
    return info;
}

// Works on the file of SaveFaults under a second name. A replacement by rename would give path a
// new inode and leave link with the old content, so comparing the two names tells an overwrite
// from a replacement.
class InPlaceSave : public SaveFaults
{
protected:
    // A hard link in most uses; the symbolic link test puts its link at the same name.
    QString link = dir.filePath(QStringLiteral("link.tsf"));

    // The earlier file gets a second name, which a replacement would cut off.
    void linkEarlier(const TTest &test)
    {
        writeEarlier(test);
        ASSERT_EQ(::link(encoded(path).constData(), encoded(link).constData()), 0);
    }
};

// Without write permission on the folder no temporary file can be created in it, so the save has
// to write into the existing file.
TEST_F(InPlaceSave, closedFolderWithAWritableFileSavesPlainAndScrambledAsAnotherUser)
{
    // Root is needed to become another user, and the save cannot run as root itself, since root is
    // not held back by folder permissions.
    if (!isRoot())
        GTEST_SKIP() << "changing to another user needs root";
    writeEarlier(largestTest(path, 3));
    // The file stays writable for everyone while the folder allows listing and entering but no new
    // names.
    ASSERT_EQ(::chmod(encoded(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(encoded(folder).constData(), 0555), 0);
    const TTest next = largestTest(path, 5, u'г');
    // The exit code carries the result out of the child: 0 saved, 1 the save failed, 3 the user
    // could not be changed, 4 the folder was not closed. Checks failing inside the child would not
    // reach the parent's test result.
    const auto saves = [&](SaveForm form) {
        return asNobody([&] {
            const QByteArray probe = encoded(dir.filePath(QStringLiteral("probe")));
            // Fails the case both when the file can be created and when it is refused for a reason
            // other than permissions.
            if (::open(probe.constData(), O_WRONLY | O_CREAT, 0600) >= 0 || errno != EACCES)
                return 4; // the folder must really be closed to this user
            return errorOf([&] { saveTest(next, form); }) ? 1 : 0;
        });
    };
    EXPECT_EQ(saves(SaveForm::Plain), 0);
    EXPECT_EQ(readBytes(path), testFileBytes(next));
    EXPECT_EQ(saves(SaveForm::Scrambled), 0);
    EXPECT_EQ(readBytes(path), scrambledBytes(testFileBytes(next)));
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("test.tsf")});
    // A file newly created by the child would belong to uid 65534; owner 0 shows that the old file
    // was kept.
    EXPECT_EQ(statOf(path).st_uid, 0u);
    ::chmod(encoded(folder).constData(), 0700);
}

// Here the folder does let the group create files, so a replacement would be possible, but it
// would hand the file to the saving user.
TEST_F(InPlaceSave, anotherUsersFileInASharedGroupFolderKeepsItsOwner)
{
    if (!isRoot())
        GTEST_SKIP() << "giving files to users and groups needs root";
    writeEarlier(largestTest(path, 3));
    ASSERT_EQ(::chown(encoded(folder).constData(), 0, Nobody), 0);
    ASSERT_EQ(::chmod(encoded(folder).constData(), 0775), 0);
    ASSERT_EQ(::chown(encoded(path).constData(), 0, Nobody), 0);
    ASSERT_EQ(::chmod(encoded(path).constData(), 0664), 0);
    const TTest next = largestTest(path, 4, u'д');
    // asNobody drops the extra groups and takes gid 65534, so access to both folder and file comes
    // from the group bits set above.
    EXPECT_EQ(asNobody([&] { return errorOf([&] { SaveTestFile(next); }) ? 1 : 0; }), 0);
    EXPECT_EQ(readBytes(path), testFileBytes(next));
    const struct stat info = statOf(path);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_gid, Nobody);
    // The mask removes the file type bits from st_mode and keeps the permissions with the set-id
    // and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0664u);
}

TEST_F(InPlaceSave, hardLinkedFileShowsTheNewContentUnderBothNames)
{
    linkEarlier(largestTest(path, 40));
    // Shorter, so the end of the earlier content must be cut off, then longer again.
    for (const qint32 questions : {3, 60}) {
        SCOPED_TRACE(questions);
        const TTest next = largestTest(path, questions, u'е');
        SaveTestFile(next);
        EXPECT_EQ(readBytes(path), testFileBytes(next));
        EXPECT_EQ(readBytes(link), testFileBytes(next));
        // Equal content alone could come from two separate files; the same inode with two links
        // shows that it is one file.
        EXPECT_EQ(statOf(path).st_ino, statOf(link).st_ino);
        EXPECT_EQ(statOf(path).st_nlink, 2u);
    }
}

TEST_F(InPlaceSave, symbolicLinkKeepsPointingAtItsTargetWhichGetsTheContent)
{
    writeEarlier(largestTest(path, 2));
    // The target is relative and resolves in the link's own folder; symLinkTarget gives it back as
    // an absolute path.
    ASSERT_EQ(::symlink("test.tsf", encoded(link).constData()), 0);
    const TTest next = largestTest(link, 3, u'ж');
    SaveTestFile(next);
    // Source and target are the same link, so the scrambling must read the content before it
    // overwrites it, and must not put a regular file in the link's place.
    scrambleTestFile(link, link);
    EXPECT_EQ(QFile::symLinkTarget(link), path);
    EXPECT_EQ(readBytes(path), scrambledBytes(testFileBytes(next)));
}

TEST_F(InPlaceSave, fullFileSystemDuringAnInPlaceWritePutsTheOldBytesBack)
{
    if (!isRoot())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(mountPrivateTmpfs(folder, 4 * 1024 * 1024));
    // Comes after the mount, which hides whatever the folder held before.
    linkEarlier(largestTest(path, 30));
    const TTest next = largestTest(path, MaxQuestionCount, u'з');
    const QByteArray nextBytes = testFileBytes(next);
    // Pages the file must grow by, with each size rounded up to whole pages. If Page were 4096,
    // growing from 5000 to 10000 bytes would be 3 - 2 = 1 page.
    const qint64 extraPages =
        (nextBytes.size() + Page - 1) / Page - (earlier.size() + Page - 1) / Page;
    // More than 50 pages in steps of 7 give at least 8 points at which the space runs out.
    ASSERT_GT(extraPages, 50);
    // Each round leaves too few pages, so the write stops at a different depth. A failed round
    // must restore the old size, or extraPages would be wrong for the next one.
    for (qint64 pages = 0; pages < extraPages; pages += 7) {
        SCOPED_TRACE(pages);
        ASSERT_TRUE(leaveFreePages(folder, pages));
        const std::optional<AppError> error = errorOf([&] { SaveTestFile(next); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message(), Messages::unableToWrite(path));
        EXPECT_EQ(error->cause(),
                  QStringLiteral("Диск заполнен; прежнее содержимое файла сохранено"));
        // The file that takes up the space is not counted, as expectEarlierKept drops .filler from
        // the list.
        expectEarlierKept({QStringLiteral("link.tsf"), QStringLiteral("test.tsf")});
        EXPECT_EQ(readBytes(link), earlier);
        countFaultPoint();
    }
    // Exactly the missing pages must be enough: a save that needed one page more on this file
    // system would fail here.
    ASSERT_TRUE(leaveFreePages(folder, extraPages));
    EXPECT_EQ(failureOf([&] { SaveTestFile(next); }), std::nullopt);
    EXPECT_EQ(readBytes(link), nextBytes);
}

TEST_F(InPlaceSave, lockedFileIsLeftAloneAndSaidToBeBusy)
{
    // The second name makes the save write in place, where it meets the lock on this very inode.
    linkEarlier(largestTest(path, 4));
    const int holder = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to the open file description, so it also stands against another open of the
    // file in this same process. It is released by the close below, which must come after the
    // save.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    const std::optional<AppError> error =
        errorOf([&] { SaveTestFile(largestTest(path, 6, u'и')); });
    ::close(holder);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), Messages::unableToWrite(path));
    EXPECT_EQ(error->cause(), QStringLiteral("Файл занят другой программой"));
    expectEarlierKept({QStringLiteral("link.tsf"), QStringLiteral("test.tsf")});
}

// Two saves of one file in a folder closed to new files, the second started while the first may
// still be writing: the file ends whole, as one of them wrote it, and a save that said it
// succeeded is the one whose content is there when the other failed.
TEST_F(InPlaceSave, twoSavesAtOnceNeverTearTheFile)
{
    // Root skips the folder's permission check, so both saves run in children that have given it
    // up.
    if (!isRoot())
        GTEST_SKIP() << "changing to another user needs root";
    writeEarlier(largestTest(path, 3));
    ASSERT_EQ(::chmod(encoded(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(encoded(folder).constData(), 0555), 0);
    // The two tests differ in letter and length, so a mixture of them, or a short one with the
    // tail of the long one, equals neither.
    const TTest first = largestTest(path, MaxQuestionCount, u'к');
    const TTest second = largestTest(path, MaxQuestionCount / 2, u'л');
    const QByteArray firstBytes = testFileBytes(first);
    const QByteArray secondBytes = testFileBytes(second);
    // Starts a save after delay microseconds and returns at once with the child's pid, so the
    // caller can start the second before waiting for the first.
    const auto saveInChild = [&](const TTest &test, useconds_t delay) {
        const pid_t pid = ::fork();
        // The child leaves through _exit, so it does not run the destructors of the test, which
        // would delete the temporary folder under the parent.
        if (pid == 0) {
            ::usleep(delay);
            // The group is changed first: once the user is no longer root, the group could not be
            // changed.
            if (::setresgid(Nobody, Nobody, Nobody) != 0 ||
                ::setresuid(Nobody, Nobody, Nobody) != 0)
                ::_exit(3);
            ::_exit(errorOf([&] { SaveTestFile(test); }) ? 1 : 0);
        }
        return pid;
    };
    const auto exitOf = [](pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Fifty rounds, with the second save starting 0 to 19600 microseconds after the first, so that
    // the overlap varies.
    for (useconds_t delay = 0; delay < 50 * 400; delay += 400) {
        SCOPED_TRACE(delay);
        const pid_t a = saveInChild(first, 0);
        const pid_t b = saveInChild(second, delay);
        const int aCode = exitOf(a);
        const int bCode = exitOf(b);
        ASSERT_LE(aCode, 1);
        ASSERT_LE(bCode, 1);
        const QByteArray now = readBytes(path);
        // Both contents are accepted here, because when both saves succeed either may have been
        // the last to write.
        ASSERT_TRUE(now == firstBytes || now == secondBytes) << "a torn file";
        if (aCode == 0 && bCode != 0) {
            EXPECT_EQ(now, firstBytes);
        }
        if (bCode == 0 && aCode != 0) {
            EXPECT_EQ(now, secondBytes);
        }
    }
    ::chmod(encoded(folder).constData(), 0700);
}

// A save killed at any moment leaves the file whole, old or new, or else its old version in the
// state folder, where the next opening finds it. Each mode is killed at 200 points spread over
// a save from a fixed seed; as another user the folder is closed, so the file is written in place.
TEST_F(InPlaceSave, killedSaveNeverLosesTheOldVersion)
{
    if (!isRoot())
        GTEST_SKIP() << "changing to another user needs root";
    // QTemporaryDir makes its folder accessible to its owner alone, so the other user could not
    // reach the folders inside it.
    ASSERT_EQ(::chmod(encoded(folder).constData(), 0755), 0);
    const QString state = dir.filePath(QStringLiteral("state"));
    ASSERT_TRUE(QDir().mkpath(state));
    ASSERT_EQ(::chmod(encoded(state).constData(), 0777), 0);
    // Set before the forks, so the child that saves and the parent that looks for the copy use the
    // same state folder.
    qputenv("XDG_STATE_HOME", encoded(state));
    const QString testFolder = dir.filePath(QStringLiteral("tests"));
    ASSERT_TRUE(QDir().mkpath(testFolder));
    const QString testPath = testFolder + QStringLiteral("/killed.tsf");
    const TTest older = largestTest(testPath, MaxQuestionCount, u'м');
    // A third of the questions, so an in-place save must also cut off the end of the old content.
    const TTest newer = largestTest(testPath, MaxQuestionCount / 3, u'н');
    const QByteArray olderBytes = testFileBytes(older);
    const QByteArray newerBytes = testFileBytes(newer);
    // The seed repeats the delays, not the exact places of the kills, which still depend on
    // scheduling.
    std::mt19937 random(18);
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "replaced");
        ASSERT_EQ(::chmod(encoded(testFolder).constData(), 0777), 0);
        int restored = 0;
        for (int attempt = 0; attempt < 200; ++attempt) {
            // Every attempt starts from the old bytes, as the one before may have left new or torn
            // content.
            ASSERT_TRUE(writeBytes(testPath, olderBytes));
            ASSERT_EQ(::chmod(encoded(testPath).constData(), 0666), 0);
            // Replaced only when the new file can keep the owner: that user's own file.
            ASSERT_EQ(
                ::chown(encoded(testPath).constData(), inPlace ? 0 : Nobody, inPlace ? 0 : Nobody),
                0);
            // With inPlace, root's file in a closed folder has to be overwritten; without it, the
            // user's own file in an open folder can be replaced.
            ASSERT_EQ(::chmod(encoded(testFolder).constData(), inPlace ? 0555 : 0777), 0);
            const pid_t saver = ::fork();
            if (saver == 0) {
                if (::setresgid(Nobody, Nobody, Nobody) != 0 ||
                    ::setresuid(Nobody, Nobody, Nobody) != 0)
                    ::_exit(3);
                ::_exit(errorOf([&] { SaveTestFile(newer); }) ? 1 : 0);
            }
            ::usleep(useconds_t(std::uniform_int_distribution<int>(0, 30000)(random)));
            ::kill(saver, SIGKILL);
            int status = 0;
            ::waitpid(saver, &status, 0);
            // Death by the signal is fine, and so is exit 0, when the save finished before the
            // kill. An exit code of 1 or 3 means that the attempt tested nothing.
            ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the save failed";
            const QByteArray now = readBytes(testPath);
            // Looked up even when the file is whole, because a kill can leave a copy behind then
            // too and it has to be removed before the next attempt.
            const std::optional<QString> copy = unfinishedSaveCopy(testPath);
            // Neither version means the kill fell inside the overwriting; the copy must then hold
            // the old version complete.
            if (now != olderBytes && now != newerBytes) {
                ASSERT_TRUE(copy.has_value()) << "torn with no copy at kill " << attempt;
                EXPECT_EQ(readBytes(*copy), olderBytes);
                ++restored;
            }
            if (copy) { // the next try starts clean
                ASSERT_TRUE(QFile::remove(*copy));
            }
        }
        std::printf("%s: %d of 200 kills left the old version only in the state folder\n",
                    inPlace ? "in place" : "replaced", restored);
        // A replaced file changes by a rename, so it must never be found torn. For in-place saves
        // the number depends on timing and is just printed.
        EXPECT_TRUE(inPlace || restored == 0);
    }
    ::chmod(encoded(testFolder).constData(), 0700);
    // The state folder goes away with dir, so later tests in this process must not be pointed at
    // it.
    qunsetenv("XDG_STATE_HOME");
}

} // namespace
