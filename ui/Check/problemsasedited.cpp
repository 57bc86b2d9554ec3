#include "ui/Check/problemsasedited.h"

#include "authoring/questiontable.h"
#include "check/headerrules.h"
#include "check/picturefiles.h"
#include "check/testchecker.h"

std::vector<Problem> problemsAsEdited(const TTest &test, bool savesScrambled)
{
    const TTest built = testAsBuilt(test);
    std::vector<Problem> problems = checkTest(built, picturesBeside(built));
    for (Problem &problem : checkSavedForm(test, savesScrambled))
        problems.push_back(std::move(problem));
    sortProblems(problems);
    return problems;
}
