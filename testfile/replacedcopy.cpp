/*
 * Keeps a file's old bytes in the state folder while the file is overwritten in place, and finds
 * or restores them after a save that was cut off. The copy and its record share a name hashed from
 * the file's full path and differ in their ending. The record is written last and removed first,
 * so a matching record with its copy beside it marks an unfinished save. Putting that save back
 * goes through writeFileAtomically, and the pair is dropped only once that succeeds.
 */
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

ReplacedCopy copyFor(const QString &path, bool create)
{
    return {replacedStatePath(path, u".old", create), replacedStatePath(path, u".where", create)};
}

bool writeSynced(const QString &path, QByteArrayView bytes)
{
    // The mode lets only the owner read a newly made copy, and a symbolic link standing at this
    // name makes the open fail.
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
        // A write that moves nothing counts as a failure, otherwise the loop could spin for ever.
        if (moved <= 0)
            return false;
        done += moved;
    }
    return ::fdatasync(file.fd()) == 0;
}

// Syncing a file does not make its name in the folder durable; after a power loss the copy could
// be missing without this.
bool syncFolder(const QString &folder)
{
    const Descriptor dir(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.fd() >= 0 && ::fsync(dir.fd()) == 0;
}

} // namespace

QString fullPathOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty when no file exists at path, so the absolute one stands in.
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

QString replacedStatePath(const QString &path, QStringView ending, bool create)
{
    const QString folder = create ? stateSubfolder(QStringLiteral("replaced"))
                                  : stateFolder() + QStringLiteral("/replaced");
    if (folder.isEmpty())
        return {};
    // Named after the file's full path, so that a later save of it finds what is its own.
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(fullPathOf(path).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32));
    return folder + u'/' + name + ending.toString();
}

std::optional<ReplacedCopy> keepReplacedCopy(const QString &path, QByteArrayView old)
{
    // The file may already be torn by the cut-off save, so its present bytes must not replace the
    // kept version. The earlier flag tells writeFileInPlace to leave that version alone when it
    // merely puts those bytes back.
    if (unfinishedSaveCopy(path)) {
        ReplacedCopy earlier = copyFor(path, false);
        earlier.earlier = true;
        return earlier;
    }
    const ReplacedCopy copy = copyFor(path, true);
    if (copy.copyPath.isEmpty())
        return std::nullopt;
    const QString folder = QFileInfo(copy.copyPath).absolutePath();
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
    // The record goes first: a crash between the two removals leaves a copy without a record,
    // which unfinishedSaveCopy ignores.
    QFile::remove(copy.recordPath);
    QFile::remove(copy.copyPath);
}

std::optional<QString> unfinishedSaveCopy(const QString &path)
{
    const ReplacedCopy copy = copyFor(path, false);
    QFile record(copy.recordPath);
    // The whole path is compared because the name holds just half of the digest; a record cut
    // short fails here too.
    if (!record.open(QIODevice::ReadOnly) ||
        QString::fromUtf8(record.readAll()) != fullPathOf(path) ||
        !QFileInfo(copy.copyPath).isFile())
        return std::nullopt;
    return copy.copyPath;
}

WriteResult putBackUnfinishedSave(const QString &path)
{
    const std::optional<QString> copyPath = unfinishedSaveCopy(path);
    if (!copyPath)
        return {false, qt_error_string(ENOENT), ENOENT, {}};
    QFile copy(*copyPath);
    if (!copy.open(QIODevice::ReadOnly))
        return {false, copy.errorString(), 0, {}};
    const QByteArray old = copy.readAll();
    if (copy.error() != QFileDevice::NoError)
        return {false, copy.errorString(), 0, {}};
    // Written in place, the file's copy is the one already kept, so it stays whole throughout.
    const WriteResult result = writeFileAtomically(path, old);
    // After a failure the pair stays, so putting back can be tried again.
    if (result.ok)
        removeReplacedCopy(copyFor(path, false));
    return result;
}
