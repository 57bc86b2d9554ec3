/*
 * Drives a short-lived AuthoringRun without windows and returns its finished test.
 */
#include "authoring/wholetest.h"

#include "authoring/authoringrun.h"

TTest readWholeTest(const QString &path)
{
    AuthoringRun run;
    run.OpenTest(path);
    run.buildQuestionTable();
    return run.CurrentTest;
}
