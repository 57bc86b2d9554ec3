#pragma once

#include "testfile/descriptor.h"

#include <QByteArray>
#include <QString>

// The whole content of the file at path. Throws AppError "Cannot open file "%s". %s" with the
// system's reason when it cannot be opened or read, or is not a regular file: a pipe would keep
// the program waiting for a writer, a device such as /dev/zero would never end.
QByteArray readWholeFile(const QString &path);

// The same for the first atMost bytes only, so a reader that knows from a header how much it
// needs takes no memory for the rest.
QByteArray readFileStart(const QString &path, qint64 atMost);

// A regular file open to read parts of it, opened as readFileStart opens it and refused as it
// refuses one, so a reader that needs only some of a large file reads no more.
class PartlyReadFile
{
public:
    explicit PartlyReadFile(const QString &path);

    qint64 size() const { return m_size; }
    // Up to count bytes from offset; fewer where the file ends. Throws AppError "Cannot open
    // file…" when the system cannot read them.
    QByteArray readAt(qint64 offset, qint64 count) const;

private:
    QString m_path;
    Descriptor m_file;
    qint64 m_size = 0;
};
