#include "testfile/replacedcopy.h"

#include "testfile/descriptor.h"
#include "testfile/statefolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The file itself, wherever links lead; the copy is only ever made for an existing file.
QString fullPathOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// One copy per file, named after its full path, so a later save of it finds its own.
ReplacedCopy copyFor(const QString &folder, const QString &path)
{
    const QString absolute = fullPathOf(path);
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return {folder + u'/' + name + QStringLiteral(".old"),
            folder + u'/' + name + QStringLiteral(".where")};
}

bool writeSynced(const QString &path, QByteArrayView bytes)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.fd() < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t moved =
            ::write(file.fd(), bytes.data() + done, std::size_t(bytes.size() - done));
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        done += moved;
    }
    return ::fdatasync(file.fd()) == 0;
}

bool syncFolder(const QString &folder)
{
    const Descriptor dir(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.fd() >= 0 && ::fsync(dir.fd()) == 0;
}

} // namespace

std::optional<ReplacedCopy> keepReplacedCopy(const QString &path, QByteArrayView old)
{
    const QString folder = stateSubfolder(QStringLiteral("replaced"));
    if (folder.isEmpty())
        return std::nullopt;
    const ReplacedCopy copy = copyFor(folder, path);
    // The record comes last, so that a record always has its whole copy beside it.
    if (!writeSynced(copy.copyPath, old) ||
        !writeSynced(copy.recordPath, fullPathOf(path).toUtf8()) || !syncFolder(folder)) {
        removeReplacedCopy(copy);
        return std::nullopt;
    }
    return copy;
}

void removeReplacedCopy(const ReplacedCopy &copy)
{
    QFile::remove(copy.recordPath);
    QFile::remove(copy.copyPath);
}

std::optional<QString> unfinishedSaveCopy(const QString &path)
{
    const ReplacedCopy copy = copyFor(stateFolder() + QStringLiteral("/replaced"), path);
    QFile record(copy.recordPath);
    if (!record.open(QIODevice::ReadOnly) ||
        QString::fromUtf8(record.readAll()) != fullPathOf(path) ||
        !QFileInfo(copy.copyPath).isFile())
        return std::nullopt;
    return copy.copyPath;
}
