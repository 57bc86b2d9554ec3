#pragma once

#include "testfile/filelines.h"

#include <QByteArrayList>

// Both split file bytes into lines: a line ends at CR LF, a lone CR or a lone LF; a NUL byte ends
// the text; a last line without an ending counts, a line end at the very end adds no line.
QByteArrayList splitLines(QByteArrayView bytes);
// Keeps the bytes once and the lines as places in them.
FileLines fileLines(QByteArray bytes);

// Every line followed by CR LF.
QByteArray joinLines(const QByteArrayList &lines);
