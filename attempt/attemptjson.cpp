#include "attempt/attemptjson.h"

#include "attempt/signature.h"
#include "model/question.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

template <typename Enum> using Names = std::array<std::pair<Enum, const char *>, 3>;

constexpr Names<AttemptSource> SourceNames = {{{AttemptSource::Computer, "computer"},
                                               {AttemptSource::Preview, "preview"},
                                               {AttemptSource::Sheet, "sheet"}}};
constexpr Names<AttemptState> StateNames = {{{AttemptState::InProgress, "in-progress"},
                                             {AttemptState::Finished, "finished"},
                                             {AttemptState::Interrupted, "interrupted"}}};

template <typename Enum> QString nameOf(const Names<Enum> &names, Enum value)
{
    const auto it = std::find_if(names.begin(), names.end(),
                                 [value](const auto &entry) { return entry.first == value; });
    return QString::fromLatin1(it->second);
}

QString timeText(const QDateTime &time)
{
    // A local time is written with its offset, so another computer reads the same moment.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

QJsonArray numbers(const std::vector<qint32> &values)
{
    QJsonArray array;
    for (const qint32 value : values)
        array.append(value);
    return array;
}

QJsonObject questionObject(const AnsweredQuestion &q)
{
    return {{"index", q.index},
            {"shownAs", q.shownAs},
            {"answerOrder", numbers(q.answerOrder)},
            {"chosen", numbers(q.chosen)},
            {"right", q.right},
            {"seconds", q.seconds}};
}

QJsonObject unsignedObject(const Attempt &a)
{
    QJsonArray questions;
    for (const AnsweredQuestion &q : a.questions)
        questions.append(questionObject(q));
    return {{"format", AttemptFormat},
            {"source", nameOf(SourceNames, a.source)},
            {"test", QJsonObject{{"name", a.test.name},
                                 {"file", a.test.file},
                                 {"sha256", a.test.sha256},
                                 {"questionCount", a.test.questionCount}}},
            {"student", QJsonObject{{"surname", a.student.surname},
                                    {"name", a.student.name},
                                    {"class", a.student.className}}},
            {"started", timeText(a.started)},
            {"finished", a.finished ? QJsonValue(timeText(*a.finished)) : QJsonValue()},
            {"state", nameOf(StateNames, a.state)},
            {"questions", questions},
            {"correctCount", a.correctCount},
            {"grade", a.grade},
            {"gradeName", a.gradeName}};
}

// Pages only for an attempt from paper, so that the other attempts' files stay as they were.
QJsonObject withPages(QJsonObject o, const Attempt &a)
{
    if (!a.pages.empty()) {
        QJsonArray pages;
        for (const QString &page : a.pages)
            pages.append(page);
        o.insert(QStringLiteral("pages"), pages);
    }
    return o;
}

// Thrown inside the reader only; readAttempt turns it into the refusal.
struct Refusal
{
    QString reason;
};

[[noreturn]] void refuse(QString reason)
{
    throw Refusal{std::move(reason)};
}

[[noreturn]] void refuseField(const QString &field)
{
    refuse(QStringLiteral("Поле «%1» отсутствует или неверно").arg(field));
}

QJsonValue field(const QJsonObject &object, const QString &name, QJsonValue::Type type)
{
    const QJsonValue value = object.value(name);
    if (value.type() != type)
        refuseField(name);
    return value;
}

QString text(const QJsonObject &object, const QString &name)
{
    return field(object, name, QJsonValue::String).toString();
}

qint32 integer(const QJsonObject &object, const QString &name, qint32 from, qint32 to)
{
    const double value = field(object, name, QJsonValue::Double).toDouble();
    if (value != std::floor(value) || value < from || value > to)
        refuseField(name);
    return qint32(value);
}

QJsonObject object(const QJsonObject &parent, const QString &name)
{
    return field(parent, name, QJsonValue::Object).toObject();
}

template <typename Enum>
Enum named(const QJsonObject &object, const QString &name, const Names<Enum> &names)
{
    const QString value = text(object, name);
    for (const auto &[entry, entryName] : names) {
        if (value == QLatin1String(entryName))
            return entry;
    }
    refuseField(name);
}

QDateTime moment(const QString &value, const QString &name)
{
    const QDateTime time = QDateTime::fromString(value, Qt::ISODate);
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime)
        refuseField(name);
    return time;
}

// Answer numbers, each 1 to 6 and none twice.
std::vector<qint32> answers(const QJsonObject &object, const QString &name, qint32 index)
{
    std::vector<qint32> result;
    QSet<qint32> seen;
    for (const QJsonValue value : field(object, name, QJsonValue::Array).toArray()) {
        const double k = value.toDouble(-1);
        if (!value.isDouble() || k != std::floor(k) || k < 1 || k > MaxAnswers)
            refuse(QStringLiteral("Номер ответа вне 1–6 в вопросе %1").arg(index));
        if (seen.contains(qint32(k)))
            refuse(QStringLiteral("Ответ %1 записан дважды в вопросе %2").arg(k).arg(index));
        seen.insert(qint32(k));
        result.push_back(qint32(k));
    }
    return result;
}

AnsweredQuestion answeredQuestion(const QJsonValue &value, qint32 questionCount)
{
    if (!value.isObject())
        refuseField(QStringLiteral("questions"));
    const QJsonObject o = value.toObject();
    AnsweredQuestion q;
    q.index = integer(o, QStringLiteral("index"), 1, MaxQuestionCount);
    q.shownAs = integer(o, QStringLiteral("shownAs"), 1, questionCount);
    q.answerOrder = answers(o, QStringLiteral("answerOrder"), q.index);
    q.chosen = answers(o, QStringLiteral("chosen"), q.index);
    for (const qint32 k : q.chosen) {
        if (std::find(q.answerOrder.begin(), q.answerOrder.end(), k) == q.answerOrder.end())
            refuse(QStringLiteral("Ответ %1 вопроса %2 не был показан").arg(k).arg(q.index));
    }
    q.right = field(o, QStringLiteral("right"), QJsonValue::Bool).toBool();
    q.seconds = integer(o, QStringLiteral("seconds"), 0, std::numeric_limits<qint32>::max());
    return q;
}

std::vector<AnsweredQuestion> answeredQuestions(const QJsonObject &o, qint32 questionCount)
{
    std::vector<AnsweredQuestion> result;
    QSet<qint32> indices;
    QSet<qint32> positions;
    for (const QJsonValue value :
         field(o, QStringLiteral("questions"), QJsonValue::Array).toArray()) {
        AnsweredQuestion q = answeredQuestion(value, questionCount);
        if (indices.contains(q.index))
            refuse(QStringLiteral("Вопрос %1 записан дважды").arg(q.index));
        if (positions.contains(q.shownAs))
            refuse(QStringLiteral("Два вопроса показаны %1-м").arg(q.shownAs));
        indices.insert(q.index);
        positions.insert(q.shownAs);
        result.push_back(std::move(q));
    }
    if (qint64(result.size()) > questionCount)
        refuse(QStringLiteral("Вопросов больше, чем в тесте"));
    return result;
}

Attempt attemptOf(const QJsonObject &o)
{
    if (o.value(QStringLiteral("format")) != QLatin1String(AttemptFormat))
        refuse(QStringLiteral("Файл другого формата"));
    Attempt a;
    a.source = named(o, QStringLiteral("source"), SourceNames);
    const QJsonObject test = object(o, QStringLiteral("test"));
    a.test = {text(test, QStringLiteral("name")), text(test, QStringLiteral("file")),
              text(test, QStringLiteral("sha256")),
              integer(test, QStringLiteral("questionCount"), MinQuestionCount, MaxQuestionCount)};
    const QJsonObject student = object(o, QStringLiteral("student"));
    a.student = {text(student, QStringLiteral("surname")), text(student, QStringLiteral("name")),
                 text(student, QStringLiteral("class"))};
    a.started = moment(text(o, QStringLiteral("started")), QStringLiteral("started"));
    a.state = named(o, QStringLiteral("state"), StateNames);
    const QJsonValue finished = o.value(QStringLiteral("finished"));
    if (finished.isNull() != (a.state == AttemptState::InProgress))
        refuseField(QStringLiteral("finished"));
    if (!finished.isNull())
        a.finished = moment(finished.toString(), QStringLiteral("finished"));
    a.questions = answeredQuestions(o, a.test.questionCount);
    a.correctCount = integer(o, QStringLiteral("correctCount"), 0, MaxQuestionCount);
    const auto right = std::count_if(a.questions.begin(), a.questions.end(),
                                     [](const AnsweredQuestion &q) { return q.right; });
    if (right != a.correctCount)
        refuse(QStringLiteral("Число верных ответов не сходится с вопросами"));
    a.grade = integer(o, QStringLiteral("grade"), 2, 5);
    a.gradeName = text(o, QStringLiteral("gradeName"));
    if (o.contains(QStringLiteral("pages"))) {
        for (const QJsonValue page :
             field(o, QStringLiteral("pages"), QJsonValue::Array).toArray()) {
            if (!page.isString())
                refuseField(QStringLiteral("pages"));
            a.pages.push_back(page.toString());
        }
    }
    return a;
}

} // namespace

QByteArray attemptJson(const Attempt &attempt, const QString &password)
{
    QJsonObject o = withPages(unsignedObject(attempt), attempt);
    if (!password.isEmpty())
        o.insert(QStringLiteral("signature"), attemptSignature(o, password));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

AttemptReading readAttempt(QByteArrayView bytes)
{
    AttemptReading reading;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        reading.refusal = QStringLiteral("Файл не в формате JSON");
        return reading;
    }
    reading.signedPart = document.object();
    const QJsonValue signature = reading.signedPart.take(QStringLiteral("signature"));
    try {
        if (!signature.isUndefined() && !signature.isString())
            refuseField(QStringLiteral("signature"));
        reading.signature = signature.toString();
        reading.attempt = attemptOf(reading.signedPart);
    } catch (const Refusal &refusal) {
        reading.refusal = refusal.reason;
    }
    return reading;
}

QString refusalAgainst(const Attempt &attempt, const TTest &test)
{
    for (const AnsweredQuestion &q : attempt.questions) {
        if (q.index > qint64(test.Questions.size()))
            return QStringLiteral("В тесте нет вопроса %1").arg(q.index);
        const qint32 answerCount = test.Questions[q.index - 1].ACount;
        for (const qint32 k : q.answerOrder) {
            if (k > answerCount)
                return QStringLiteral("В вопросе %1 нет ответа %2").arg(q.index).arg(k);
        }
    }
    return {};
}
