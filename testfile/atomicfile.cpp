#include "atomicfile.h"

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
    if (file.write(data.data(), data.size()) != data.size() || !file.flush())
        return failure(file.errorString());
    if (!steps.syncFile(file))
        return failure(systemReason());
    if (!steps.commit(file))
        return failure(file.errorString());
    if (!steps.syncFolder(QFileInfo(path).absolutePath()))
        return failure(systemReason());
    return {};
}
