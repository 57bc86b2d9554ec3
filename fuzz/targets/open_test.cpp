// Opening a test from arbitrary bytes: the lines, unscrambling, the header values and the
// questions, for a count the author may have typed. Only the program's own errors may come out.
#include "model/apperror.h"
#include "model/integertext.h"
#include "testfile/layout.h"
#include "testfile/reader.h"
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
    test.TestLines = splitLines(QByteArrayView(data + 1, qsizetype(size - 1)));
    try {
        DecryptLines(test.TestLines);
        for (qint64 k = Layout::Name; k <= Layout::Res5; ++k) {
            const QString value = HeaderValue(test.TestLines, k);
            if (k >= Layout::QCount && k <= Layout::Max4)
                parseInteger(value);
        }
    } catch (const AppError &) {
    }
    test.allocateQuestions();
    qint64 entries = 0;
    try {
        ReadQuestions(test, [&entries](const QString &) { ++entries; });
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
