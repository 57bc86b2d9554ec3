/*
 * Opens regular files for reading and hands back their bytes, whole or in part. The PartlyReadFile
 * constructor opens the file, refuses anything but a regular one and records the size; readAt then
 * reads within that size at explicit offsets, so reads need no order among themselves. The two
 * free functions each open the file for a single read. Every failure leaves as an AppError of kind
 * CannotOpen, a failed read included.
 */
#include "testfile/wholefile.h"

#include "model/apperror.h"
#include "testfile/descriptor.h"

#include <QFile>

#include <algorithm>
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

PartlyReadFile::PartlyReadFile(const QString &path)
    // Without O_NONBLOCK, opening a pipe waits until some other program opens it to write.
    : m_path(path),
      m_file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
    if (m_file.fd() < 0)
        cannotOpen(path, errno);
    struct stat info
    {
    };
    // The open descriptor is examined rather than the path, so the type and size belong to the
    // very file that is read, even if the name is moved to another meanwhile.
    if (::fstat(m_file.fd(), &info) != 0)
        cannotOpen(path, errno);
    if (S_ISDIR(info.st_mode))
        cannotOpen(path, EISDIR);
    if (!S_ISREG(info.st_mode))
        notRegular(path);
    m_size = info.st_size;
}

QByteArray PartlyReadFile::readAt(qint64 offset, qint64 count) const
{
    // With a size of 100, offset 90 and count 20 give 10 bytes, and offset 120 gives none. count
    // must not be negative, since clamp needs an upper bound no lower than 0.
    QByteArray bytes(qsizetype(std::clamp<qint64>(m_size - offset, 0, count)), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(m_file.fd(), bytes.data() + done,
                                    std::size_t(bytes.size() - done), off_t(offset + done));
        // A signal arrived before any byte was read; the same read is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            cannotOpen(m_path, errno);
        if (got == 0)
            break; // the file shrank while it was read
        done += got;
    }
    // The buffer was not initialised, so whatever the reads did not fill has to be cut off.
    bytes.truncate(done);
    return bytes;
}

QByteArray readFileStart(const QString &path, qint64 atMost)
{
    return PartlyReadFile(path).readAt(0, atMost);
}

QByteArray readWholeFile(const QString &path)
{
    // The huge count costs no memory, because readAt limits it to the file's size before
    // allocating.
    return readFileStart(path, std::numeric_limits<qsizetype>::max());
}
