/*
 * Builds and reads answer keys by one rule, a number followed by ";", so the counts and lists of
 * correct answers come from the same lookup.
 */
#include "model/answerkey.h"

#include <algorithm>
#include <charconv>

namespace {

QString keyPart(int answer)
{
    return QString::number(answer) + u';';
}

} // namespace

// Looks for the number as a substring, so order in the key is irrelevant, but numbers must stay
// one digit: "12;" also contains "2;".
bool isMarkedCorrect(const QString &key, int answer)
{
    // Asked for every answer of every attempt the results mark, so no string is built for it.
    std::array<char, 16> part{};
    // The last byte is held back for the ";".
    char *const end = std::to_chars(part.data(), part.data() + part.size() - 1, answer).ptr;
    *end = ';';
    return key.contains(QLatin1StringView(part.data(), end + 1));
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

QList<int> correctAnswers(const TQuestion &q)
{
    QList<int> correct;
    for (int k = 1; k <= answersInUse(q); ++k) {
        if (isMarkedCorrect(q.ARight, k))
            correct.append(k);
    }
    return correct;
}

int correctCount(const TQuestion &q)
{
    return int(correctAnswers(q).size());
}
