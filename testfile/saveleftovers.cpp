/*
 * Marks a replacement as under way and finds the temporary copies that a crashed one left beside
 * the file. The mark holds the file's full path, and its modification time stands for the start of
 * the save. The destructor removes it, so a mark found later comes from a save that is still
 * running or was cut off.
 */
#include "testfile/saveleftovers.h"

#include "testfile/replacedcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QStringView MarkEnding = u".replacing";

bool isLeftoverName(const QString &name, const QString &fileName)
{
    // "t.tsf.backup" fits this pattern too, so the name alone never decides.
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    return name.startsWith(fileName) && suffix.match(name.mid(fileName.size())).hasMatch();
}

bool writtenSince(const struct stat &file, const struct stat &mark)
{
    // Equal times count as written since: with a mark at 100 s 500 ns, a file at 500 ns passes and
    // one at 499 ns does not.
    return file.st_mtim.tv_sec > mark.st_mtim.tv_sec ||
           (file.st_mtim.tv_sec == mark.st_mtim.tv_sec &&
            file.st_mtim.tv_nsec >= mark.st_mtim.tv_nsec);
}

} // namespace

ReplacementUnderWay::ReplacementUnderWay(const QString &path)
{
    // This must come before the new mark is written, since that renews the modification time and
    // older leftovers would no longer pass writtenSince.
    for (const QString &leftover : saveLeftovers(path))
        QFile::remove(leftover);
    m_mark = replacedStatePath(path, MarkEnding, true);
    // Unsynced: a mark lost with the power loses only the removal of a leftover, which the next
    // opening still shows.
    QFile mark(m_mark);
    if (m_mark.isEmpty() || !mark.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        mark.write(fullPathOf(path).toUtf8()) < 0)
        m_mark.clear();
}

ReplacementUnderWay::~ReplacementUnderWay()
{
    if (!m_mark.isEmpty())
        QFile::remove(m_mark);
}

QStringList saveLeftovers(const QString &path)
{
    const QString markPath = replacedStatePath(path, MarkEnding, false);
    QFile markFile(markPath);
    struct stat mark
    {
    };
    // Without a readable mark naming this very file the list is empty, so nothing beside it gets
    // removed.
    if (!markFile.open(QIODevice::ReadOnly) ||
        QString::fromUtf8(markFile.read(64 * 1024)) != fullPathOf(path) ||
        ::fstat(markFile.handle(), &mark) != 0)
        return {};
    const QFileInfo file(fullPathOf(path));
    const QDir folder = file.absoluteDir();
    QStringList leftovers;
    for (const QString &name :
         folder.entryList({file.fileName() + QStringLiteral(".??????")},
                          QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        struct stat info
        {
        };
        const QString leftover = folder.filePath(name);
        // The glob takes any six characters, so the name is checked again; lstat keeps a link from
        // being judged by its target.
        if (isLeftoverName(name, file.fileName()) &&
            ::lstat(QFile::encodeName(leftover).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_nlink == 1 && info.st_uid == ::geteuid() && writtenSince(info, mark))
            leftovers.append(leftover);
    }
    return leftovers;
}
