// Reading a Moodle XML quiz from arbitrary bytes: questions that keep the test's limits, a list
// of what was not taken, or one of the reader's messages.
#include "formats/moodlexml/moodlexmlreader.h"
#include "model/apperror.h"
#include "model/test.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const ImportResult result =
            readMoodleXml(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)),
                          QStringLiteral("fuzz.xml"));
        for (const ImportedQuestion &taken : result.questions) {
            const TQuestion &q = taken.question;
            if (q.ACount < MinAnswerCount || q.ACount > MaxAnswers || q.ARight.isEmpty() ||
                taken.line < 1)
                __builtin_trap();
        }
        for (const ImportProblem &problem : result.problems) {
            if (problem.reason.isEmpty() || problem.line < 1)
                __builtin_trap();
        }
    } catch (const AppError &error) {
        if (error.message().isEmpty())
            __builtin_trap();
    }
    return 0;
}
