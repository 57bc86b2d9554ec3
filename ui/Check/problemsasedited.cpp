#include "ui/Check/problemsasedited.h"

#include "authoring/questiontable.h"
#include "check/picturefiles.h"
#include "check/testchecker.h"

#include <algorithm>

std::vector<Problem> problemsAsEdited(const TTest &test)
{
    if (test.QuestionsReady)
        return checkTest(test, picturesBeside(test));
    TTest built = test;
    built.QuestionsReady = true;
    // As "Редактирование вопросов" would bring it, without touching the box.
    built.QCount = std::clamp(built.QCount, MinQuestionCount, MaxQuestionCount);
    buildQuestionTable(built, [](const QString &) {});
    return checkTest(built, picturesBeside(built));
}
