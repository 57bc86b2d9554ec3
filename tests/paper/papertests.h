#pragma once

#include "model/answerkey.h"
#include "tests/support/testbuilders.h"

#include <QString>

// A test whose questions differ in everything the paper shows: 2 to 6 answers, keys of none,
// one or several correct answers, and texts that name their question and answer ("Вопрос 7",
// "Ответ 7.3"), so a printed page can be traced back to the test.
inline TTest paperTest(qint32 count, bool byOrder = false, const QString &path = {})
{
    TTest test = freshTest(count, path);
    test.TestName = QStringLiteral("Контрольная по физике");
    test.TestDisc = QStringLiteral("Физика");
    test.TestPass = QStringLiteral("секрет-пароль");
    test.ByOrder = byOrder;
    for (qint32 n = 1; n <= count; ++n) {
        TQuestion &q = test.question(n);
        q.ACount = MinAnswerCount + n % 5;
        std::array<bool, MaxAnswers> marks{};
        const int pattern = (n * 37) % (1 << q.ACount);
        for (int k = 0; k < MaxAnswers; ++k)
            marks[k] = (pattern >> k & 1) != 0;
        q.ARight = buildAnswerKey(marks, q.ACount);
        for (int k = 1; k <= MaxAnswers; ++k)
            q.Answers[k - 1] = QStringLiteral("Ответ %1.%2").arg(n).arg(k);
    }
    return test;
}
