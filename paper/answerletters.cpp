/*
 * Maps printed answer positions to Russian letters and words the hint about how many to choose.
 */
#include "paper/answerletters.h"

#include "model/answerkey.h"

QString answerLetter(int position)
{
    static const QString letters = QStringLiteral("абвгде");
    // A position past the sixth gives an empty string.
    return letters.mid(position - 1, 1);
}

QStringList correctLetters(const TQuestion &question, const std::vector<int> &answers)
{
    QStringList letters;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The key is asked about the answer's own number, but the letter comes from its printed
        // place: with answers {3, 1} and the key "1;", the result is "б".
        if (isMarkedCorrect(question.ARight, answers[i]))
            letters << answerLetter(int(i) + 1);
    }
    return letters;
}

QString answerHint(const TQuestion &question)
{
    return correctCount(question) == 1 ? QStringLiteral("(выберите один ответ)")
                                       : QStringLiteral("(выберите все верные ответы)");
}
