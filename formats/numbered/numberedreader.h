#pragma once

#include "formats/common/importresult.h"

#include <QString>

// Questions pasted from a word processor: "3. Текст вопроса", answers "а) …" with a leading "*"
// or "+" on the correct ones, or "Ответ: б" after the question, or a final block "Ответы:" with
// lines such as "1. б" or "3-а,в". Lines that fit none of these are reported, never guessed at.
ImportResult readNumbered(const QString &text);
