/*
 * Returns a test whose question table exists, building it on a copy so that the caller's stays
 * unchanged.
 */
#include "paper/printedtest.h"

#include "authoring/questiontable.h"

#include <algorithm>

TTest printedTest(const TTest &current)
{
    if (current.QuestionsReady)
        return current;
    TTest copy = current;
    copy.QCount = std::clamp(copy.QCount, MinQuestionCount, MaxQuestionCount);
    buildQuestionTable(copy, [](const QString &) {});
    return copy;
}
