#pragma once

#include "testfile/scrambler.h"

#include <QByteArray>
#include <QString>

// Test files hold Windows-1251 bytes, so files made on Windows systems open here unchanged and
// the test-taking program reads ours.

QString decodeAnsi(QByteArrayView bytes);

// Decodes the bytes of a stored line, unscrambling them by shift as they are read; with a
// lineBreak (at most three characters), every "|||" of the file's multi-line texts is replaced
// by it, from the left and without overlap.
QString decodeAnsi(QByteArrayView bytes, LineShift shift);
QString decodeAnsi(QByteArrayView bytes, LineShift shift, QStringView lineBreak);

// Appends text to bytes, or leaves them as they were and answers false when a character of
// text has no place in Windows-1251.
bool appendAnsi(QByteArray &bytes, QStringView text);

// The same for a text that must stay on one line of the file: every line break (CR LF, a lone
// CR or a lone LF) is written as lineBreak, and other control characters but the tab, which
// only pasting brings in, are dropped: scrambled, they could become a NUL or a line end.
bool appendAnsiLine(QByteArray &bytes, QStringView text, QByteArrayView lineBreak);

// Throws AppError naming the first character of text that Windows-1251 cannot hold, and where it
// stands (a place such as "вопрос 3, ответ 2"), so nothing is ever written as "?".
[[noreturn]] void reportUnencodable(const QString &text, const QString &where);
