#pragma once

#include "model/test.h"

class AuthoringRun;
class Prompts;

// "Экспорт вопросов…" of edited, the run's test as the window holds it: the built table, or,
// before it is built, the table building would give. Asks where and in which format, writes the
// file, then names in one message every question the format could not hold. Throws AppError.
void exportTestQuestions(const AuthoringRun &run, const TTest &edited, Prompts &prompts);
