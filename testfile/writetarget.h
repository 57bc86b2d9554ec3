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
