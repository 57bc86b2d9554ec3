#include "testfile/atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

WriteResult failure(const QString &reason)
{
    return {false, reason};
}

QString systemReason()
{
    return qt_error_string(errno);
}

// QSaveFile keeps the mode of the file it replaces, not its owner and group. Root keeps both, a
// user keeps the group when a member of it; otherwise the new file is the saving user's.
void keepOwnership(const QString &path, int fd)
{
    const QFileInfo existing(path);
    if (!existing.exists())
        return;
    if (::fchown(fd, existing.ownerId(), existing.groupId()) != 0)
        (void)::fchown(fd, uid_t(-1), existing.groupId());
}

} // namespace

const FileCommitSteps &FileCommitSteps::system()
{
    static const FileCommitSteps steps;
    return steps;
}

bool FileCommitSteps::syncFile(QSaveFile &file) const
{
    return ::fdatasync(file.handle()) == 0;
}

bool FileCommitSteps::commit(QSaveFile &file) const
{
    return file.commit();
}

bool FileCommitSteps::syncFolder(const QString &folder) const
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int syncErrno = errno;
    ::close(fd);
    errno = syncErrno;
    return synced;
}

WriteResult writeFileAtomically(const QString &path, QByteArrayView data,
                                const FileCommitSteps &steps)
{
    // An unfinished QSaveFile discards its temporary file when it goes out of scope.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    keepOwnership(path, file.handle());
    errno = 0;
    if (file.write(data.data(), data.size()) != data.size() || !file.flush()) {
        // QSaveFile reports a failed flush as "Unknown error"; the system's reason is better.
        return failure(errno != 0 ? systemReason() : file.errorString());
    }
    if (!steps.syncFile(file))
        return failure(systemReason());
    if (!steps.commit(file))
        return failure(file.errorString());
    if (!steps.syncFolder(QFileInfo(path).absolutePath()))
        return failure(systemReason());
    return {};
}
