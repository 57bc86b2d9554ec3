#include "authoring/wholetest.h"

#include "authoring/header.h"
#include "authoring/questiontable.h"
#include "testfile/reader.h"

#include <algorithm>

TTest readWholeTest(const QString &path)
{
    TTest test;
    LoadTestLines(test, path);
    using namespace Layout;
    test.TestName = headerText(test, Name);
    test.TestDisc = headerText(test, Disc);
    test.TestPass = headerText(test, Pass);
    test.TestDesc = headerText(test, Desc);
    test.ByOrder = headerFlag(test, ByOrder);
    test.QCount = std::clamp(headerInteger(test, QCount), MinQuestionCount, MaxQuestionCount);
    test.Max2 = headerInteger(test, Max2);
    test.Max3 = headerInteger(test, Max3);
    test.Max4 = headerInteger(test, Max4);
    test.Res2 = headerText(test, Res2);
    test.Res3 = headerText(test, Res3);
    test.Res4 = headerText(test, Res4);
    test.Res5 = headerText(test, Res5);
    test.TestPath = path;
    test.TestLoaded = true;
    test.QuestionsReady = true;
    buildQuestionTable(test, [](const QString &) {});
    return test;
}
