/*
 * Fills a test's question table from its import, its loaded lines or the defaults, in that order
 * of preference.
 */
#include "authoring/questiontable.h"

#include "testfile/reader.h"

#include <algorithm>

void buildQuestionTable(TTest &test, const std::function<void(const QString &)> &addEntry)
{
    if (!test.ImportedQuestions.empty()) {
        test.QCount = qint32(test.ImportedQuestions.size());
        test.Questions = test.ImportedQuestions;
        for (qint32 n = 1; n <= test.QCount; ++n)
            addEntry(questionCaption(n));
        // Returning here keeps an import from being overwritten by the lines of a test that is
        // loaded too.
        return;
    }
    test.allocateQuestions();
    if (test.TestLoaded) {
        ReadQuestions(test, addEntry);
        return;
    }
    for (qint32 n = 1; n <= test.QCount; ++n) {
        test.question(n) = defaultQuestion(n);
        addEntry(test.question(n).QText);
    }
}

TTest testAsBuilt(const TTest &test)
{
    if (test.QuestionsReady)
        return test;
    TTest built = test;
    // buildQuestionTable allocates by QCount as it stands, so the range is enforced before the
    // call.
    built.QCount = std::clamp(built.QCount, MinQuestionCount, MaxQuestionCount);
    // The callback is called unchecked, so it must be a real function even when nobody listens.
    buildQuestionTable(built, [](const QString &) {});
    return built;
}
