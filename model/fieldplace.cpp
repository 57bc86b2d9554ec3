/*
 * Turns a field's place into a Russian phrase: fieldName words the field, and describe puts the
 * question in front when there is one. The number matters only for a grade name or an answer.
 */
#include "model/fieldplace.h"

namespace {

QString fieldName(FieldPlace::Field field, qint32 number)
{
    using Field = FieldPlace::Field;
    switch (field) {
    case Field::TestName:
        return QStringLiteral("название теста");
    case Field::Discipline:
        return QStringLiteral("дисциплина");
    case Field::Password:
        return QStringLiteral("пароль");
    case Field::Description:
        return QStringLiteral("описание теста");
    case Field::GradeName:
        return QStringLiteral("название оценки %1").arg(number);
    case Field::QuestionText:
        return QStringLiteral("текст");
    case Field::AnswerKey:
        return QStringLiteral("ключ ответов");
    case Field::Answer:
        return QStringLiteral("ответ %1").arg(number);
    }
    return {};
}

} // namespace

QString FieldPlace::describe() const
{
    const QString name = fieldName(field, number);
    // Question 3 with answer 2 gives "вопрос 3, ответ 2"; question 0 leaves the field name alone.
    return question > 0 ? QStringLiteral("вопрос %1, ").arg(question) + name : name;
}
