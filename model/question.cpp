/*
 * Builds the blank question that a test starts with, and the Russian phrases that name a question
 * by its number.
 */
#include "model/question.h"

#include <algorithm>

TQuestion defaultQuestion(qint32 n)
{
    TQuestion q;
    q.Index = n;
    q.ACount = 2;
    // All six slots get a text, though ACount puts only the first two in use.
    for (int k = 1; k <= MaxAnswers; ++k)
        q.Answers[k - 1] = QStringLiteral("Ответ %1").arg(k);
    q.ARight = QStringLiteral("1;");
    q.QText = questionCaption(n);
    q.HasImage = false;
    q.Time = DefaultSeconds;
    return q;
}

QString questionCaption(qint64 n)
{
    return QStringLiteral("Вопрос %1").arg(n);
}

int answersInUse(const TQuestion &q)
{
    return std::clamp(q.ACount, 0, MaxAnswers);
}

QString noSuchQuestion(qint64 n)
{
    return QStringLiteral("В тесте нет вопроса %1").arg(n);
}
