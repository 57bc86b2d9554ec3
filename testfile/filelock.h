#pragma once

#include "testfile/descriptor.h"

#include <QString>

// An exclusive lock on the existing file at path for as long as the object lives, so that two
// saves of one file never write it at the same time. A path where no file is, or that cannot be
// opened to read, is not locked: no other save can tear a file that is not there.
class FileLock
{
public:
    explicit FileLock(const QString &path);

    // Another program holds the file's lock.
    bool busy() const { return m_busy; }

private:
    Descriptor m_file;
    bool m_busy = false;
};
