#pragma once

#include <QByteArray>
#include <QString>

// Test files hold Windows-1251 bytes, so files made on Windows systems open here unchanged and
// the test-taking program reads ours.

QString decodeAnsi(QByteArrayView bytes);

// Appends text to bytes, or leaves them as they were and answers false when a character of
// text has no place in Windows-1251.
bool appendAnsi(QByteArray &bytes, QStringView text);

// Throws AppError naming the first character of text that Windows-1251 cannot hold, and where it
// stands (a place such as "вопрос 3, ответ 2"), so nothing is ever written as "?".
[[noreturn]] void reportUnencodable(const QString &text, const QString &where);
