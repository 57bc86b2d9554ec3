#include "testfile/inplacewrite.h"

#include "model/apperror.h"
#include "testfile/descriptor.h"
#include "testfile/replacedcopy.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

WriteResult failure(int errorNumber)
{
    return {false, qt_error_string(errorNumber), errorNumber, {}};
}

bool isGroupMember(gid_t group)
{
    if (group == ::getegid())
        return true;
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    const int filled = std::max(::getgroups(int(groups.size()), groups.data()), 0);
    groups.resize(std::size_t(filled));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// A new file gets the saving user as owner; only root may give it another owner, and a user
// may give it only a group they belong to.
bool ownershipCanBeKept(const struct stat &info)
{
    const uid_t user = ::geteuid();
    return user == 0 || (info.st_uid == user && isGroupMember(info.st_gid));
}

bool folderTakesNewFiles(const QString &folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) ==
           0;
}

// Repeats a positioned read or write until size bytes are moved or the file ends; answers the
// bytes moved, or -1 when the system fails.
template <typename Transfer> qsizetype transferAll(qsizetype size, Transfer transfer)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t moved = transfer(done);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved < 0)
            return -1;
        if (moved == 0)
            break;
        done += moved;
    }
    return done;
}

bool writeAllAt(int fd, QByteArrayView data)
{
    errno = EIO; // what a write that moves nothing is taken for
    return transferAll(data.size(), [&](qsizetype done) {
               return ::pwrite(fd, data.data() + done, std::size_t(data.size() - done),
                               off_t(done));
           }) == data.size();
}

bool readAll(int fd, QByteArray &bytes)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return false;
    bytes.resize(qsizetype(info.st_size));
    const qsizetype got = transferAll(bytes.size(), [&](qsizetype done) {
        return ::pread(fd, bytes.data() + done, std::size_t(bytes.size() - done), off_t(done));
    });
    if (got < 0)
        return false;
    bytes.truncate(got);
    return true;
}

bool replaceContent(int fd, QByteArrayView data)
{
    return writeAllAt(fd, data) && ::ftruncate(fd, off_t(data.size())) == 0 && ::fdatasync(fd) == 0;
}

qint64 fileSize(int fd)
{
    struct stat info
    {
    };
    return ::fstat(fd, &info) == 0 ? qint64(info.st_size) : -1;
}

// What the file holds once the old bytes were written back over the new ones, as far as that
// went.
enum class PutBack {
    Whole,        // the old content, synced
    NotSynced,    // the old content, which the system did not confirm is on the disk
    NewTailAfter, // the old content, followed by the end of the new one: it could not be cut
    Mixed,        // the old bytes could not all be written back
};

PutBack putBack(int fd, QByteArrayView old)
{
    if (!writeAllAt(fd, old))
        return PutBack::Mixed;
    // A cut that fails leaves the old content whole when the file already has its length.
    if (::ftruncate(fd, off_t(old.size())) != 0 && fileSize(fd) != old.size())
        return PutBack::NewTailAfter;
    return ::fdatasync(fd) == 0 ? PutBack::Whole : PutBack::NotSynced;
}

// The cause of a failed in-place write: what the system said, then what the file now holds and
// where the copy of the old content is, when the state folder keeps one.
QString putBackCause(const QString &reason, PutBack state, const std::optional<ReplacedCopy> &copy)
{
    QString held;
    switch (state) {
    case PutBack::Whole:
        return QStringLiteral("%1; прежнее содержимое файла сохранено").arg(reason);
    case PutBack::NotSynced:
        held = QStringLiteral("%1; прежнее содержимое возвращено в файл, но система не "
                              "подтвердила, что оно записано на диск")
                   .arg(reason);
        break;
    case PutBack::NewTailAfter:
        held = QStringLiteral("%1; прежнее содержимое возвращено в начало файла, но за ним остался "
                              "конец нового: файл не удалось укоротить до прежней длины")
                   .arg(reason);
        break;
    case PutBack::Mixed:
        held = QStringLiteral("Файл испорчен: прежнее содержимое вернуть не удалось");
        break;
    }
    return copy ? held + QStringLiteral("; его копия лежит в «%1»").arg(copy->copyPath) : held;
}

} // namespace

bool needsInPlaceWrite(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // The folder that matters is the one of the file a symbolic link leads to.
    const QString folder = QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath();
    return info.st_nlink > 1 || !ownershipCanBeKept(info) || !folderTakesNewFiles(folder);
}

WriteResult writeFileInPlace(const QString &path, QByteArrayView data)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
    if (file.fd() < 0)
        return failure(errno);
    QByteArray old;
    if (!readAll(file.fd(), old))
        return failure(errno);
    // Without a state folder the save goes on: the old bytes still go back on any failure the
    // system reports, and only a crash midway is then unguarded.
    const std::optional<ReplacedCopy> copy = keepReplacedCopy(path, old);
    if (replaceContent(file.fd(), data)) {
        if (copy)
            removeReplacedCopy(*copy);
        return {};
    }
    const int cause = errno;
    // The old bytes go back over the space they held; the first failure is the one reported.
    WriteResult result = failure(cause);
    const PutBack state = putBack(file.fd(), old);
    // What was put back is what the file held; an earlier whole version stays kept.
    if (state == PutBack::Whole && copy && !copy->earlier)
        removeReplacedCopy(*copy);
    const QString systemCause = Messages::causeOfSystemError(cause);
    result.cause = putBackCause(systemCause.isEmpty() ? result.reason : systemCause, state, copy);
    return result;
}
