#pragma once

#include "model/test.h"

// The test as the windows print it: the question table as edited, or, before the table is built,
// the one "Редактирование вопросов" would build (the opened file's questions or default ones).
TTest printedTest(const TTest &current);
