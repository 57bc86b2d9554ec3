#pragma once

#include "formats/common/importresult.h"

#include <QByteArrayView>
#include <QString>

// Files larger than this are refused before they are read: no question file comes near it.
constexpr qint64 MaxImportFileSize = 64 * 1024 * 1024;

// The questions of the file at path, in the format its name and text show, with the notes every
// import gives: lookalike characters replaced, questions the test file cannot hold, and the
// questions past 200. The text is read in encoding (one of foreignEncodings()) when one is named,
// else in the one its bytes show. Throws AppError when the file cannot be read or is too large,
// or the encoding is unknown.
ImportResult importQuestionFile(const QString &path, const QString &encoding = {});

// The same for bytes already read; fileName only helps to tell the format.
ImportResult importQuestionBytes(QByteArrayView bytes, const QString &fileName,
                                 const QString &encoding = {});
