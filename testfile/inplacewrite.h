#pragma once

#include "testfile/atomicfile.h"

#include <QByteArrayView>
#include <QString>

// Whether the existing file at path must be overwritten in place because replacing it would
// change what it is: its folder takes no new file from this user, it has more than one link, or
// a new file could not be given its owner and group. False for a path where no file is.
bool needsInPlaceWrite(const QString &path);

// Overwrites the file at path with data from its start, cuts it to data's length and syncs it.
// On any failure the old bytes are written back and the old length restored.
WriteResult writeFileInPlace(const QString &path, QByteArrayView data);
