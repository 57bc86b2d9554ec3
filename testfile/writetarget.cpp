/*
 * Decides from what stands at a path now whether a file may be written there, and changes nothing
 * on disk. unwritableTarget first asks refusedWriteTarget about the kind of thing that holds the
 * name, then checks permissions. An empty optional means go ahead; otherwise the WriteResult holds
 * the reason.
 */
#include "testfile/writetarget.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The error number is 0 because no system call failed; systemFailure below passes on a real one.
WriteResult refusal(const char *reason, const char *cause)
{
    return {false, QString::fromLatin1(reason), 0, QString::fromUtf8(cause)};
}

WriteResult notRegular()
{
    return refusal("Not a regular file",
                   "На этом месте не обычный файл, а устройство, канал или ссылка, которая никуда "
                   "не ведёт; он оставлен как есть");
}

} // namespace

std::optional<WriteResult> refusedWriteTarget(const QString &path, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry
    {
    };
    if (::lstat(name.constData(), &entry) != 0)
        return std::nullopt; // a new name; a missing folder is the writer's own failure
    if (S_ISLNK(entry.st_mode)) {
        if (links == Links::Refuse) {
            return refusal("Is a symbolic link",
                           "На этом месте символическая ссылка; по ссылке файл не записывается, "
                           "она оставлена как есть");
        }
        struct stat target
        {
        };
        // stat follows the link, so a dangling link or a loop fails here. A link to a folder is
        // refused too, though a folder named directly passes.
        if (::stat(name.constData(), &target) != 0 || !S_ISREG(target.st_mode))
            return notRegular();
        return std::nullopt;
    }
    if (S_ISREG(entry.st_mode) || S_ISDIR(entry.st_mode))
        return std::nullopt;
    return notRegular();
}

bool nameIsTaken(const QString &path)
{
    struct stat entry
    {
    };
    // lstat looks at the link itself, so one that leads nowhere still counts as taken.
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

std::optional<WriteResult> unwritableTarget(const QString &path, Links links)
{
    if (std::optional<WriteResult> refused = refusedWriteTarget(path, links))
        return refused;
    const auto systemFailure = [](int errorNumber) {
        return WriteResult{false, qt_error_string(errorNumber), errorNumber, {}};
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat entry
    {
    };
    if (::stat(name.constData(), &entry) == 0) {
        if (S_ISDIR(entry.st_mode))
            return systemFailure(EISDIR);
        // An existing file is written in place when its folder takes no new files.
        if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
            return systemFailure(errno);
        return std::nullopt;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // AT_EACCESS asks for the effective user, the one a write runs as. Creating a file needs both
    // write and search permission on its folder.
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return systemFailure(errno);
    return std::nullopt;
}
