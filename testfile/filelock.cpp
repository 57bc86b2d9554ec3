#include "testfile/filelock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

FileLock::FileLock(const QString &path)
    : m_file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
    // Waiting could last for ever behind a stuck program; the author can simply save again.
    m_busy =
        m_file.fd() >= 0 && ::flock(m_file.fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}
