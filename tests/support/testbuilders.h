#pragma once

#include "model/test.h"

#include <QString>

// A fresh test as the main window makes it, with count default questions.
inline TTest freshTest(qint32 count, const QString &path)
{
    TTest test = defaultHeader();
    test.QCount = count;
    test.TestPath = path;
    test.allocateQuestions();
    for (qint32 n = 1; n <= count; ++n)
        test.question(n) = defaultQuestion(n);
    return test;
}

// The largest test the program allows: 200 questions of six answers, question texts of 2,000
// characters with line breaks and answers of 200, Cyrillic throughout. variant changes the
// texts, so two such tests differ everywhere.
inline TTest largestTest(const QString &path, int questions = MaxQuestionCount,
                         QChar variant = u'а')
{
    const QString line = QStringLiteral("Съешь же ещё этих мягких французских булок ") + variant;
    TTest test = freshTest(questions, path);
    test.TestName = QStringLiteral("Большой тест ") + variant;
    test.TestDisc = QStringLiteral("Русский язык");
    test.TestPass = QStringLiteral("пароль");
    test.TestDesc = QStringLiteral("Первая строка описания\r\nвторая строка");
    test.Max2 = questions / 4;
    test.Max3 = questions / 2;
    test.Max4 = questions * 3 / 4;
    for (qint32 n = 1; n <= questions; ++n) {
        TQuestion &q = test.question(n);
        q.ACount = MaxAnswers;
        q.ARight = QStringLiteral("2;5;");
        q.Time = 120;
        q.QText.clear();
        while (q.QText.size() < 2000)
            q.QText += line + QStringLiteral("\r\n");
        q.QText.truncate(2000);
        for (QString &answer : q.Answers)
            answer = (line.repeated(5)).left(200);
    }
    return test;
}
