#include "paper/answerletters.h"

#include "model/answerkey.h"

#include <algorithm>

int answersInUse(const TQuestion &question)
{
    return std::clamp(question.ACount, 0, MaxAnswers);
}

QString answerLetter(int position)
{
    static const QString letters = QStringLiteral("абвгде");
    return letters.mid(position - 1, 1);
}

QStringList correctLetters(const TQuestion &question, const std::vector<int> &answers)
{
    QStringList letters;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (isMarkedCorrect(question.ARight, answers[i]))
            letters << answerLetter(int(i) + 1);
    }
    return letters;
}

QString answerHint(const TQuestion &question)
{
    int correct = 0;
    for (int k = 1; k <= answersInUse(question); ++k)
        correct += isMarkedCorrect(question.ARight, k) ? 1 : 0;
    return correct == 1 ? QStringLiteral("(выберите один ответ)")
                        : QStringLiteral("(выберите все верные ответы)");
}
