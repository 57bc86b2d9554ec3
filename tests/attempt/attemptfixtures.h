#pragma once

#include "attempt/attempt.h"
#include "tests/support/testbuilders.h"

// A test of three questions: 1 with answer 2 correct of three, 2 with answers 1 and 3 of four,
// 3 with answer 1 of two; the default grading names.
inline TTest threeQuestionTest()
{
    TTest test = freshTest(3, QStringLiteral("Физика.tsf"));
    test.TestPass = QStringLiteral("секрет");
    test.Max2 = 0;
    test.Max3 = 1;
    test.Max4 = 2;
    test.question(1).ACount = 3;
    test.question(1).ARight = QStringLiteral("2;");
    test.question(2).ACount = 4;
    test.question(2).ARight = QStringLiteral("1;3;");
    return test;
}

// An attempt at threeQuestionTest with two questions answered, the first right.
inline Attempt twoAnswered()
{
    Attempt a;
    a.test = {QStringLiteral("Физика"), QStringLiteral("Физика.tsf"), QString(64, u'a'), 3};
    a.student = {QStringLiteral("Иванов"), QStringLiteral("Пётр"), QStringLiteral("9Б")};
    a.started = QDateTime(QDate(2026, 12, 21), QTime(9, 30), Qt::OffsetFromUTC, 3 * 3600);
    a.questions = {{2, 1, {3, 1, 4, 2}, {1, 3}, true, 41}, {1, 2, {2, 3, 1}, {1}, false, 60}};
    a.correctCount = 1;
    a.grade = 3;
    a.gradeName = QStringLiteral("Удовлетворительно");
    return a;
}

// attempt with question 3 on screen since 101 seconds after the start, its answers shown as 2, 1.
inline Attempt withQuestionOnScreen(Attempt attempt)
{
    attempt.onScreen = QuestionOnScreen{3, 3, {2, 1}, attempt.started.addSecs(101)};
    return attempt;
}
