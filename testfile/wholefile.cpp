/*
 * Reads a regular file's bytes through a POSIX descriptor, either whole or up to a limit. The path
 * is opened first, and its kind and size are then asked of the open descriptor, so what is checked
 * is what is read. A failed open, fstat or read ends in an AppError that carries the system's
 * reason.
 */
#include "testfile/wholefile.h"

#include "model/apperror.h"
#include "testfile/descriptor.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotOpen(const QString &path, int errorNumber)
{
    // Qt's own words for a folder, which users of earlier versions have seen.
    const QString reason = errorNumber == EISDIR ? QStringLiteral("file to open is a directory")
                                                 : qt_error_string(errorNumber);
    throw AppError(AppError::Kind::CannotOpen, Messages::cannotOpenFile(path, reason))
        .withCause(Messages::causeOfSystemError(errorNumber));
}

[[noreturn]] void notRegular(const QString &path)
{
    throw AppError(AppError::Kind::CannotOpen,
                   Messages::cannotOpenFile(path, QStringLiteral("Not a regular file")))
        .withCause(QStringLiteral("Это не обычный файл, а устройство или канал"));
}

} // namespace

QByteArray readFileStart(const QString &path, qint64 atMost)
{
    // Without O_NONBLOCK, opening a pipe waits until some other program opens it to write.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd() < 0)
        cannotOpen(path, errno);
    struct stat info
    {
    };
    if (::fstat(file.fd(), &info) != 0)
        cannotOpen(path, errno);
    // A folder opens for reading without an error, so it has to be told apart here.
    if (S_ISDIR(info.st_mode))
        cannotOpen(path, EISDIR);
    if (!S_ISREG(info.st_mode))
        notRegular(path);
    // With 10 bytes on disk and atMost 4 the buffer takes 4; bytes appended after fstat are not
    // read.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, atMost)), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::read(file.fd(), bytes.data() + done, std::size_t(bytes.size() - done));
        // A signal came before any byte did; done is unchanged, so the same range is asked for
        // again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            cannotOpen(path, errno);
        if (got == 0)
            break; // the file shrank while it was read
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

QByteArray readWholeFile(const QString &path)
{
    return readFileStart(path, std::numeric_limits<qsizetype>::max());
}
