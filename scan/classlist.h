#pragma once

#include "attempt/attempt.h"

#include <QString>

#include <map>

// The class list a teacher keeps beside the journal: one student a line, "номер;фамилия;имя;класс"
// (commas or tabs do as well), UTF-8; a first line whose number is not a number is a heading.
// Throws AppError when the file cannot be read or a line is not of that form.
using ClassList = std::map<int, AttemptStudent>;

ClassList readClassList(const QString &path);
