#pragma once

// A small file system of a test's own, to run saves out of space: a tmpfs mounted in a private
// mount namespace, seen by this process only. Needs root.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

constexpr qint64 Page = 4096;

// A small tmpfs of its own, seen by this process only.
inline bool mountPrivateTmpfs(const QString &folder, qint64 bytes)
{
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "size=" + QByteArray::number(bytes);
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                   options.constData()) == 0;
}

inline qint64 freePages(const QString &folder)
{
    struct statvfs info
    {
    };
    ::statvfs(QFile::encodeName(folder).constData(), &info);
    return qint64(info.f_bavail) * qint64(info.f_frsize) / Page;
}

// Leaves exactly pages free in folder's file system, by growing or shrinking one filler file.
inline bool leaveFreePages(const QString &folder, qint64 pages)
{
    const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/.filler"));
    const int fd = ::open(filler.constData(), O_RDWR | O_CREAT, 0600);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    ::fstat(fd, &info);
    const qint64 target = (info.st_blocks * 512 / Page + freePages(folder) - pages) * Page;
    const bool sized = target >= 0 && ::ftruncate(fd, target) == 0 &&
                       (target == 0 || ::posix_fallocate(fd, 0, target) == 0);
    ::close(fd);
    return sized && freePages(folder) == pages;
}

// Lets the folder itself be removed again.
inline void unmountTmpfs(const QString &folder)
{
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}
