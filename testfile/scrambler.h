#pragma once

#include "testfile/atomicfile.h"

#include <QByteArrayList>
#include <QString>

// A keyless, position-dependent shift of every byte: it hides the text from a casual look
// and is not encryption. At least 2, so line 0 never still starts with "[test]"; at most 9, so
// no tab or printable byte can turn into a NUL, CR or LF.
constexpr int ScrambleModulus = 7;

// Scrambles the plain test file at path in place; the file is replaced atomically.
// Throws AppError "Cannot open file…" or "Cannot create file…".
void CryptTestFile(const QString &path, const FileCommitSteps &steps = FileCommitSteps::system());

void scrambleLines(QByteArrayList &lines);

// The scrambled form of a whole plain file's bytes, every line followed by CR LF.
QByteArray scrambledBytes(QByteArrayView plainFile);

// Unscrambles lines unless line 0 is the plain mark; throws on an empty list.
void DecryptLines(QByteArrayList &lines);
