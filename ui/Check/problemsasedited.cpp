#include "ui/Check/problemsasedited.h"

#include "authoring/questiontable.h"
#include "check/picturefiles.h"
#include "check/testchecker.h"

std::vector<Problem> problemsAsEdited(const TTest &test)
{
    const TTest built = testAsBuilt(test);
    return checkTest(built, picturesBeside(built));
}
