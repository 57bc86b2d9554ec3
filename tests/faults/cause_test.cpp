// Each failure to save or open carries its cause in the author's words beside the exact message.
#include "authoring/savetest.h"
#include "model/apperror.h"
#include "testfile/reader.h"
#include "testfile/scrambler.h"
#include "testfile/writer.h"
#include "tests/faults/faultsupport.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"
#include "tests/support/tmpfs.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Cause = SaveFaults;

TEST_F(Cause, missingFolderWhenSavingOrOpening)
{
    const QString missing = dir.filePath(QStringLiteral("nowhere/test.tsf"));
    const std::optional<AppError> saving = errorOf([&] { SaveTestFile(freshTest(1, missing)); });
    ASSERT_TRUE(saving.has_value());
    EXPECT_EQ(saving->message(), Messages::unableToWrite(missing));
    EXPECT_EQ(saving->cause(), QStringLiteral("Папка не существует"));

    // The cast drops the lines that would be returned, since only the error matters.
    const std::optional<AppError> opening = errorOf([&] { (void)LoadTestLines(missing); });
    ASSERT_TRUE(opening.has_value());
    EXPECT_EQ(opening->message(),
              Messages::cannotOpenFile(missing, QStringLiteral("No such file or directory")));
    // The system's message speaks of a file, while the cause names what is really missing, the
    // folder.
    EXPECT_EQ(opening->cause(), QStringLiteral("Папка не существует"));
}

TEST_F(Cause, deniedFolderForAnotherUser)
{
    // Only root may switch to another user, and root itself is not held back by permissions, so
    // the faults have to be met as that user.
    if (!isRoot())
        GTEST_SKIP() << "changing to another user needs root";
    // Other users may enter the folder and list it but not write to it. The failures then come
    // from creating a file there, not from reaching the path.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString fresh = dir.filePath(QStringLiteral("fresh.tsf"));
    writeEarlier(freshTest(1, path));
    // Readable by its owner only, so opening it must fail for the other user.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    // A new file in the closed folder, the earlier one unreadable, and scrambling it.
    const auto causeIsDenied = [](const std::function<void()> &action) {
        const std::optional<AppError> error = errorOf(action);
        // No error at all also counts as a wrong result, because the empty optional makes this
        // false.
        return error && error->cause() == QStringLiteral("Нет прав на запись");
    };
    // The action reports through its return value: 0 if all three attempts were denied for the
    // expected cause, 1 as soon as one was not.
    EXPECT_EQ(asNobody([&] {
                  return causeIsDenied([&] { SaveTestFile(freshTest(1, fresh)); }) &&
                                 causeIsDenied([&] { (void)LoadTestLines(path); }) &&
                                 causeIsDenied([&] { scrambleTestFile(path, path); })
                             ? 0
                             : 1;
              }),
              0);
    expectEarlierKept();
}

TEST_F(Cause, fullFileSystemWhenSavingAndScrambling)
{
    if (!isRoot())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(mountPrivateTmpfs(folder, 1024 * 1024));
    // Written while there is still room; the free space is taken away only afterwards.
    writeEarlier(largestTest(path, 10));
    // One free page lets a save begin but not finish, as a test of 12 of the largest questions
    // needs far more.
    ASSERT_TRUE(leaveFreePages(folder, 1));
    // Both forms must name the same cause, whether or not the bytes are scrambled on the way.
    for (const SaveForm form : {SaveForm::Plain, SaveForm::Scrambled}) {
        const std::optional<AppError> error =
            errorOf([&] { saveTest(largestTest(path, 12, u'и'), form); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->cause(), QStringLiteral("Диск заполнен"));
    }
    const std::optional<AppError> scrambling = errorOf([&] { scrambleTestFile(path, path); });
    ASSERT_TRUE(scrambling.has_value());
    // Scrambling reports with a message of its own that includes the system's text, yet the cause
    // is the same as for saving.
    EXPECT_EQ(scrambling->message(),
              Messages::cannotCreateFile(path, QStringLiteral("No space left on device")));
    EXPECT_EQ(scrambling->cause(), QStringLiteral("Диск заполнен"));
    // Checked once at the end, after three failed attempts on the same file.
    expectEarlierKept();
}

} // namespace
