#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Test files hold Windows-1251 bytes, so files made on Windows systems open here unchanged and
// the test-taking program reads ours.

QString decodeAnsi(QByteArrayView bytes);

// Nothing when a character of text has no place in Windows-1251.
std::optional<QByteArray> tryEncodeAnsi(const QString &text);

// Appends text to bytes. Throws AppError naming the first character Windows-1251 cannot hold
// and where, a field description such as "вопрос 3, ответ 2", so nothing is written as "?".
void appendAnsi(QByteArray &bytes, const QString &text, const QString &where);
