#pragma once

#include "model/test.h"

#include <QString>

#include <functional>

// Builds the question table of test once: the accepted import's questions (QCount becomes their
// number), or, when a test was opened, the questions of its loaded lines, or QCount default
// questions. addEntry receives each question's list text in order.
// Throws AppError as ReadQuestions does; the questions read before the error stay filled.
void buildQuestionTable(TTest &test, const std::function<void(const QString &)> &addEntry);

// test with its question table: the table itself once it is built, otherwise what
// "Редактирование вопросов" would build now, made on a copy so nothing of the author's changes.
// The check, the export and the paper test all read a test this way.
TTest testAsBuilt(const TTest &test);
