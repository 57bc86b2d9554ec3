#pragma once

#include <QByteArrayList>

// Splits file bytes into lines: a line ends at CR LF, a lone CR or a lone LF; a NUL byte ends
// the text; a last line without an ending counts, a line end at the very end adds no line.
QByteArrayList splitLines(QByteArrayView bytes);

// Every line followed by CR LF.
QByteArray joinLines(const QByteArrayList &lines);
