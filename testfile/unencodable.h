#pragma once

#include <QString>

// Whether Windows-1251, the test file's code, can hold every character of text.
bool fitsTestFile(const QString &text);

// The save's own message for text that Windows-1251 cannot hold, with where it stands in the
// writer's words ("вопрос 3, ответ 2").
QString unencodableMessage(const QString &text, const QString &where);
