#include "model/answerkey.h"

#include <algorithm>

namespace {

QString keyPart(int answer)
{
    return QString::number(answer) + u';';
}

} // namespace

bool isMarkedCorrect(const QString &key, int answer)
{
    return key.contains(keyPart(answer));
}

QString buildAnswerKey(const std::array<bool, 6> &marks, int answerCount)
{
    QString key;
    const int last = std::clamp(answerCount, 0, int(marks.size()));
    for (int k = 1; k <= last; ++k) {
        if (marks[k - 1])
            key += keyPart(k);
    }
    return key;
}

int correctCount(const TQuestion &q)
{
    int correct = 0;
    for (int k = 1; k <= answersInUse(q); ++k)
        correct += isMarkedCorrect(q.ARight, k) ? 1 : 0;
    return correct;
}
