#pragma once

#include "testfile/atomicfile.h"

#include <QString>

#include <optional>

// Why the thing standing at path must not be written over, or nothing when path names a regular
// file, a folder (whose own failure says more) or no file at all. A device node, pipe or socket
// would be replaced by a regular file, or worse be written to; so would a link that leads nowhere
// or in a loop. With Links::Refuse a link to a regular file is refused as well.
std::optional<WriteResult> refusedWriteTarget(const QString &path, Links links);

// Something, a link that leads nowhere included, already has this name.
bool nameIsTaken(const QString &path);

// Whether a write to path can go ahead at all, checked before anything of a set of files is
// written: what refusedWriteTarget refuses, a folder, a missing folder, and a file or folder this
// user may not write. Nothing when it can. A file system that fails midway is not foreseen here.
std::optional<WriteResult> unwritableTarget(const QString &path, Links links);
