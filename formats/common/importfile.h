#pragma once

#include "formats/common/importresult.h"

#include <QByteArrayView>
#include <QString>

// Files larger than this are refused before they are read: no question file comes near it.
constexpr qint64 MaxImportFileSize = 64 * 1024 * 1024;

// The questions of the file at path, in the format its name and text show, with the notes every
// import gives: characters the test file cannot hold, and the questions past 200. Throws AppError
// when the file cannot be read or is too large.
ImportResult importQuestionFile(const QString &path);

// The same for bytes already read; fileName only helps to tell the format.
ImportResult importQuestionBytes(QByteArrayView bytes, const QString &fileName);
