#pragma once

#include "check/problem.h"

class AuthoringRun;

#include <vector>

// The problems of the run's test as the author would edit it now: its question table once built,
// or else the table that "Редактирование вопросов" would build, made on a copy so nothing changes;
// savesScrambled: whether "Шифровать файл" is ticked.
std::vector<Problem> problemsAsEdited(const AuthoringRun &run, bool savesScrambled);
