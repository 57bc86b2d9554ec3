#pragma once

#include <QString>

#include <array>

constexpr int MaxAnswers = 6;
// The seconds a question gets when nothing names others: a new question's, an import's default.
constexpr qint32 DefaultSeconds = 60;

struct TQuestion
{
    qint32 Index = 0;
    qint32 ACount = 0;
    QString ARight;
    QString QText;
    std::array<QString, MaxAnswers> Answers; // Answers[0] is answer 1
    bool HasImage = false;
    qint32 Time = 0;

    bool operator==(const TQuestion &) const = default;
};

// What a question of a new test starts as: its own number, answers "Ответ 1" to "Ответ 6"
// with the first two in use and the first one correct, and a minute to answer.
TQuestion defaultQuestion(qint32 n);

// The answers of q that belong to the test: its count, kept within what a question can hold, as
// a damaged file may give any count.
int answersInUse(const TQuestion &q);

// "Вопрос " followed by n: a default question's text and every question's list entry.
QString questionCaption(qint64 n);

// What asking for question n of a test that has none says, wherever it was asked for.
QString noSuchQuestion(qint64 n);
