#pragma once

#include <QByteArray>
#include <QString>

// The whole content of the file at path. Throws AppError "Cannot open file "%s". %s" with the
// system's reason when it cannot be opened or read, or is not a regular file: a pipe would keep
// the program waiting for a writer, a device such as /dev/zero would never end.
QByteArray readWholeFile(const QString &path);

// The same for the first atMost bytes only, so a reader that knows from a header how much it
// needs takes no memory for the rest.
QByteArray readFileStart(const QString &path, qint64 atMost);
