/*
 * Merges what the content check finds in the built test with what the check of its saved form
 * finds, sorting once at the end so both kinds share one order.
 */
#include "ui/Check/problemsasedited.h"

#include "authoring/authoringrun.h"
#include "check/headerrules.h"
#include "check/picturefiles.h"
#include "check/testchecker.h"

std::vector<Problem> problemsAsEdited(const AuthoringRun &run, bool savesScrambled)
{
    const TTest built = run.testAsBuilt();
    std::vector<Problem> problems = checkTest(built, picturesBeside(built));
    for (Problem &problem : checkSavedForm(run.openedScrambled(), savesScrambled))
        problems.push_back(std::move(problem));
    sortProblems(problems);
    return problems;
}
