#include "testfile/atomicfile.h"

#include "model/apperror.h"
#include "testfile/filelock.h"
#include "testfile/inplacewrite.h"
#include "testfile/saveleftovers.h"
#include "testfile/writetarget.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WriteResult failure(const QString &reason, int errorNumber)
{
    return {false, reason, errorNumber, {}};
}

WriteResult systemFailure()
{
    const int errorNumber = errno;
    return failure(qt_error_string(errorNumber), errorNumber);
}

// Why no new file could be made at path, for a failure QSaveFile does not give in numbers.
int creationError(const QString &path)
{
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        return ENOENT;
    if (info.isDir())
        return EISDIR;
    if (info.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return errno;
    return ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) == 0 ? 0
                                                                                          : errno;
}

// Only reached when the owner and group can be kept (otherwise the file is written in place), so
// a failure here is the system's refusal and the new file must not replace the old one. The mode
// is set after the owner, since a change of owner clears the set-user and set-group bits, and
// exactly, as QSaveFile adds write permission for the owner and drops the special bits.
bool keepOwnerAndMode(const QString &path, int fd)
{
    struct stat existing
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &existing) != 0)
        return true; // a new file
    return ::fchown(fd, existing.st_uid, existing.st_gid) == 0 &&
           ::fchmod(fd, existing.st_mode & 07777) == 0;
}

WriteResult replaceFile(const QString &path, QByteArrayView data, const FileCommitSteps &steps)
{
    const ReplacementUnderWay underWay(path);
    // An unfinished QSaveFile discards its temporary file when it goes out of scope.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString(), creationError(path));
    if (!keepOwnerAndMode(path, file.handle()))
        return systemFailure();
    errno = 0;
    if (file.write(data.data(), data.size()) != data.size() || !file.flush()) {
        // QSaveFile reports a failed flush as "Unknown error"; the system's reason is better.
        return errno != 0 ? systemFailure() : failure(file.errorString(), 0);
    }
    errno = 0;
    if (!steps.syncFile(file))
        return systemFailure();
    errno = 0;
    if (!steps.commit(file)) {
        // QSaveFile says "Unknown error" when linking its file into place fails.
        return errno != 0 ? systemFailure() : failure(file.errorString(), 0);
    }
    errno = 0;
    if (!steps.syncFolder(QFileInfo(path).absolutePath())) {
        WriteResult result = systemFailure();
        result.cause = QStringLiteral("Новое содержимое уже в файле, но запись папки на диск не "
                                      "подтверждена: после сбоя питания там может оказаться "
                                      "прежняя версия");
        return result;
    }
    return {};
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

QString WriteResult::authorCause() const
{
    return cause.isEmpty() ? Messages::causeOfSystemError(systemError) : cause;
}

WriteResult writeFileAtomically(const QString &path, QByteArrayView data,
                                const FileCommitSteps &steps, Links links)
{
    if (std::optional<WriteResult> refused = refusedWriteTarget(path, links))
        return *refused;
    const FileLock lock(path);
    if (lock.busy())
        return failure(qt_error_string(EWOULDBLOCK), EWOULDBLOCK);
    if (needsInPlaceWrite(path))
        return writeFileInPlace(path, data);
    return replaceFile(path, data, steps);
}

AppError writeFailure(const QString &path, const WriteResult &result)
{
    return AppError(AppError::Kind::CannotWrite, Messages::cannotCreateFile(path, result.reason))
        .withCause(result.authorCause());
}

void writeOwnFileOrThrow(const QString &path, QByteArrayView data)
{
    if (const WriteResult result = writeFileAtomically(path, data); !result.ok) {
        const QString cause = result.authorCause();
        throw AppError(AppError::Kind::CannotWrite, Messages::cannotWriteOwnFile(path))
            .withCause(cause.isEmpty() ? result.reason : cause);
    }
}

void writeFileOrThrow(const QString &path, QByteArrayView data, const FileCommitSteps &steps,
                      Links links)
{
    if (const WriteResult result = writeFileAtomically(path, data, steps, links); !result.ok)
        throw writeFailure(path, result);
}
