#pragma once

#include "testfile/atomicfile.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// A file overwritten in place holds neither version for a moment, so before that its old bytes
// are kept, synced, in the state folder's "replaced" subfolder with a record of where they
// belong, and removed once the new bytes are synced. A copy still there means a save of that
// file was cut off, and the copy is its old version.

struct ReplacedCopy
{
    QString copyPath;     // the old bytes
    QString recordPath;   // the path of the file they belong to, in UTF-8
    bool earlier = false; // left by a save that was cut off, not kept by this one
};

// The file itself, wherever links lead, as the state folder records it.
QString fullPathOf(const QString &path);

// Where the state folder's "replaced" subfolder keeps what belongs to the file at path, with
// ending after its name. With create the subfolder is made when missing, and the answer is empty
// when it cannot be.
QString replacedStatePath(const QString &path, QStringView ending, bool create);

// Keeps old as the copy for the file at path; nothing when the state folder cannot take it. A
// copy a cut-off save left stays as it is, since it is the last whole version.
std::optional<ReplacedCopy> keepReplacedCopy(const QString &path, QByteArrayView old);

// Called once the new content is synced.
void removeReplacedCopy(const ReplacedCopy &copy);

// Where the old version of the file at path lies when a save of it was cut off; nothing when
// every save of it finished.
std::optional<QString> unfinishedSaveCopy(const QString &path);

// Writes the old version back over the file at path from its copy, which goes once that is done;
// fails with ENOENT when every save of it finished.
WriteResult putBackUnfinishedSave(const QString &path);
