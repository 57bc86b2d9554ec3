#include "testfile/wholefile.h"

#include "model/apperror.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// QFile gives no error number, so the path is asked once more the plain way.
int openError(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

[[noreturn]] void cannotOpen(const QString &path, const QFile &file, int errorNumber)
{
    throw AppError(Messages::cannotOpenFile(path, file.errorString()))
        .withCause(Messages::causeOfSystemError(errorNumber));
}

} // namespace

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        cannotOpen(path, file, openError(path));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        cannotOpen(path, file, errno);
    return bytes;
}
