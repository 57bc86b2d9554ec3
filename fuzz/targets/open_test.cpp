// Opening a test from arbitrary bytes: the lines, unscrambling, the header values and the
// questions, for a count the author may have typed, and the check of what was read. Only the
// program's own errors may come out.
#include "authoring/authoringrun.h"
#include "check/questionrules.h"
#include "check/testchecker.h"
#include "model/apperror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    AuthoringRun run;
    try {
        run.openTestBytes(
            QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    } catch (const AppError &) {
    }
    run.CurrentTest.QCount = 1 + data[0] % MaxQuestionCount;
    qint64 entries = 0;
    try {
        run.buildQuestionTable([&entries](const QString &) { ++entries; });
    } catch (const AppError &) {
    }
    const auto foldedAsQtFolds = [](const QString &text) {
        return comparableText(text) == text.trimmed().toCaseFolded();
    };
    for (const TQuestion &q : run.CurrentTest.Questions) {
        if (q.ACount > MaxAnswers)
            __builtin_trap(); // a question never holds more than six answers
        if (!foldedAsQtFolds(q.QText) || !foldedAsQtFolds(q.Answers[0]))
            __builtin_trap(); // the check compares texts as Qt folds them
    }
    checkTest(run.CurrentTest, [](qint32) { return PictureFile{}; });
    if (entries > run.CurrentTest.QCount)
        __builtin_trap();
    return 0;
}
