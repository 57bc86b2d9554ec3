#pragma once

#include <QByteArray>
#include <QString>

// Test files hold Windows-1251 bytes, so files made on Windows systems open here unchanged and
// the test-taking program reads ours.

QString decodeAnsi(QByteArrayView bytes);

// Throws AppError naming the first character Windows-1251 cannot hold and where, a field
// description such as "вопрос 3, ответ 2", so nothing is ever written as "?".
QByteArray encodeAnsi(const QString &text, const QString &where);
