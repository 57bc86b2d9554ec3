#pragma once

// Entries that stand where a file is written or read and are no regular file: pipes, device
// nodes and symbolic links that lead nowhere, in a loop or to a pipe.

#include "tests/faults/faultsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// What each entry is made by, for the tables of the tests that meet them.
inline bool makePipe(const QString &path)
{
    return ::mkfifo(encoded(path).constData(), 0666) == 0;
}

inline bool makeDeviceNode(const QString &path)
{
    return ::mknod(encoded(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

inline bool makeLinkInALoop(const QString &path)
{
    return QFile::link(QFileInfo(path).fileName(), path);
}

inline bool makeLinkToNowhere(const QString &path)
{
    return QFile::link(QStringLiteral("missing/file"), path);
}

// The kind of entry at path and, for a link, where it leads; a change shows in either.
inline QString entryOf(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(encoded(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    const QString kind = QString::number(info.st_mode & S_IFMT, 8);
    return S_ISLNK(info.st_mode) ? kind + u'>' + QFile::symLinkTarget(path) : kind;
}

// A test case's name from what its entry is: the words joined by underscores.
inline std::string caseNameOf(const char *what)
{
    return QString::fromLatin1(what).replace(u' ', u'_').toStdString();
}

struct Target
{
    const char *what;
    bool needsRoot;
    std::function<bool(const QString &)> make;
};

// Named in the test list by what it is, not by its bytes.
inline void PrintTo(const Target &target, std::ostream *out)
{
    *out << target.what;
}

inline const Target SpecialTargets[] = {
    {"a pipe", false, makePipe},
    {"a device node", true, makeDeviceNode},
    {"a link in a loop", false, makeLinkInALoop},
    {"a link to nowhere", false, makeLinkToNowhere},
    {"a link to a pipe", false,
     [](const QString &p) { return makePipe(p + ".pipe") && QFile::link(p + ".pipe", p); }},
};
