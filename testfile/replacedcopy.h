#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// A file overwritten in place holds neither version for a moment, so before that its old bytes
// are kept, synced, in the state folder's "replaced" subfolder with a record of where they
// belong, and removed once the new bytes are synced. A copy still there means a save of that
// file was cut off, and the copy is its old version.

struct ReplacedCopy
{
    QString copyPath;   // the old bytes
    QString recordPath; // the path of the file they belong to, in UTF-8
};

// The file itself, wherever links lead, as the state folder records it.
QString fullPathOf(const QString &path);

// Where the state folder's "replaced" subfolder keeps what belongs to the file at path, with
// ending after its name. With create the subfolder is made when missing, and the answer is empty
// when it cannot be.
QString replacedStatePath(const QString &path, QStringView ending, bool create);

// Keeps old as the copy for the file at path; nothing when the state folder cannot take it.
std::optional<ReplacedCopy> keepReplacedCopy(const QString &path, QByteArrayView old);

// Called once the new content is synced.
void removeReplacedCopy(const ReplacedCopy &copy);

// Where the old version of the file at path lies when a save of it was cut off; nothing when
// every save of it finished.
std::optional<QString> unfinishedSaveCopy(const QString &path);
