#pragma once

#include <QByteArray>
#include <QString>

// The whole content of the file at path. Throws AppError "Cannot open file "%s". %s" with the
// system's reason when it cannot be opened or read.
QByteArray readWholeFile(const QString &path);
