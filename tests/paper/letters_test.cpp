/*
 * Checks how the printed place of an answer becomes its letter, which letters the key gives after
 * the answers are shuffled, and which hint a question gets. The questions are defaults with only
 * the answer count and the key of correct answers replaced.
 */
#include "paper/answerletters.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TQuestion question(qint32 answers, const QString &key)
{
    TQuestion q = defaultQuestion(1);
    q.ACount = answers;
    q.ARight = key;
    return q;
}

} // namespace

TEST(AnswerLettersTest, lettersRunFromAToYe)
{
    QString letters;
    for (int position = 1; position <= MaxAnswers; ++position)
        letters += answerLetter(position);
    EXPECT_EQ(letters, QStringLiteral("абвгде"));
}

// printed lists the question's own answer numbers in the order they stand on paper, and expected
// the letters of the correct ones. For key "1;3;" and order 2, 3, 4, 1, answer 3 stands second and
// answer 1 fourth, which gives б and г, in the order of the places and not of the key.
struct LettersCase
{
    qint32 answers;
    const char *key;
    std::vector<int> printed;
    QStringList expected;
};

TEST(AnswerLettersTest, correctLettersFollowThePrintedOrder)
{
    const std::vector<LettersCase> cases{
        {4, "1;3;", {1, 2, 3, 4}, {"а", "в"}},
        {4, "1;3;", {3, 4, 1, 2}, {"а", "в"}},
        {4, "1;3;", {2, 3, 4, 1}, {"б", "г"}},
        {6, "6;", {6, 5, 4, 3, 2, 1}, {"а"}},
        {3, "", {2, 1, 3}, {}},
        // A mark of an answer the question does not print is no letter.
        {2, "1;5;", {2, 1}, {"б"}},
    };
    for (const LettersCase &c : cases) {
        EXPECT_EQ(correctLetters(question(c.answers, QString::fromUtf8(c.key)), c.printed),
                  c.expected)
            << c.key;
    }
}

TEST(AnswerLettersTest, hintSaysOneAnswerOnlyForExactlyOneCorrect)
{
    const QString one = QStringLiteral("(выберите один ответ)");
    const QString all = QStringLiteral("(выберите все верные ответы)");
    const std::vector<std::pair<const char *, QString>> cases{
        {"2;", one},
        {"1;3;", all},
        {"", all},
        {"1;2;3;4;", all},
        // A mark beyond the answers in use is not a second correct answer.
        {"1;6;", one}};
    for (const auto &[key, hint] : cases)
        EXPECT_EQ(answerHint(question(4, QString::fromUtf8(key))), hint) << key;
}
