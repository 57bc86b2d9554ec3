#pragma once

#include <QString>

// Where a text of a test stands, in the words the author knows it by ("название теста",
// "вопрос 3, ответ 2"): the save, the check and the import notes all name a place this way.
struct FieldPlace
{
    enum class Field {
        TestName,
        Discipline,
        Password,
        Description,
        GradeName, // number is the grade, 2 to 5
        QuestionText,
        AnswerKey,
        Answer, // number is the answer, 1 to 6
    };

    Field field;
    qint32 question = 0; // from 1; 0 for a header field
    qint32 number = 0;

    QString describe() const;
};
