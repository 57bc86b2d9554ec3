#pragma once

#include "model/question.h"

#include <QString>

#include <vector>

constexpr qint32 MinQuestionCount = 1;
constexpr qint32 MaxQuestionCount = 200;
constexpr qint32 MinAnswerCount = 2;
constexpr qint32 MaxTime = 1000;

// A test's header and questions, as its file holds them.
struct TTest
{
    QString TestName;
    QString TestDisc;
    QString TestPass;
    QString TestDesc; // line breaks are CR LF pairs
    bool ByOrder = false;
    qint32 QCount = 0;
    qint32 Max2 = 0;
    qint32 Max3 = 0;
    qint32 Max4 = 0;
    QString Res2;
    QString Res3;
    QString Res4;
    QString Res5;
    QString TestPath;

    std::vector<TQuestion> Questions; // question n is Questions[n - 1]

    // Replaces the table with QCount blank questions.
    void allocateQuestions();
    TQuestion &question(qint32 n) { return Questions.at(std::size_t(n) - 1); }
};

// The header of a new test, as the main window first shows it: "Новый тест", ten questions, the
// bounds 1, 3 and 5 and the four grade names; no questions yet.
TTest defaultHeader();
