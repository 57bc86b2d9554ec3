// Opening a test from arbitrary bytes: the lines, unscrambling, the header values and the
// questions, for a count the author may have typed. Only the program's own errors may come out.
#include "authoring/header.h"
#include "authoring/questiontable.h"
#include "model/apperror.h"
#include "testfile/layout.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    TTest test;
    test.QCount = 1 + data[0] % MaxQuestionCount;
    test.TestLines =
        fileLines(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    try {
        DecryptLines(test.TestLines);
        for (int k = Layout::Name; k <= Layout::Res5; ++k) {
            const auto field = Layout::HeaderLine(k);
            if (field >= Layout::QCount && field <= Layout::Max4)
                headerInteger(test, field);
            else
                headerText(test, field);
        }
    } catch (const AppError &) {
    }
    test.TestLoaded = true;
    qint64 entries = 0;
    try {
        buildQuestionTable(test, [&entries](const QString &) { ++entries; });
    } catch (const AppError &) {
    }
    for (const TQuestion &q : test.Questions) {
        if (q.ACount > MaxAnswers)
            __builtin_trap(); // a question never holds more than six answers
    }
    if (entries > test.QCount)
        __builtin_trap();
    return 0;
}
