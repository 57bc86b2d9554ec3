/*
 * Turns an attempt into JSON and back, and checks what it reads. Writing builds a QJsonObject,
 * signs its compact form when there is a password, and outputs it indented with the signature
 * added. Reading rebuilds those compact bytes for the signature check, then goes through the
 * fields in attemptOf, where the first fault throws a Refusal that readAttempt catches and returns
 * as text. Comparing the signature is left to the caller, and so is the check against the test
 * itself, which refusalAgainst makes separately.
 */
#include "attempt/attemptjson.h"

#include "attempt/jsondom.h"
#include "attempt/signature.h"
#include "model/question.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The size is fixed at three, so an enum that gains a value needs a larger table as well as a new
// entry.
template <typename Enum> using Names = std::array<std::pair<Enum, const char *>, 3>;

constexpr Names<AttemptSource> SourceNames = {{{AttemptSource::Computer, "computer"},
                                               {AttemptSource::Preview, "preview"},
                                               {AttemptSource::Sheet, "sheet"}}};
constexpr Names<AttemptState> StateNames = {{{AttemptState::InProgress, "in-progress"},
                                             {AttemptState::Finished, "finished"},
                                             {AttemptState::Interrupted, "interrupted"}}};

template <typename Enum> QString nameOf(const Names<Enum> &names, Enum value)
{
    // The result is dereferenced without a test for end(), so each value of the enum must have an
    // entry in its table.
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
    QJsonObject o = {{"index", q.index},
                     {"shownAs", q.shownAs},
                     {"answerOrder", numbers(q.answerOrder)},
                     {"chosen", numbers(q.chosen)},
                     {"right", q.right},
                     {"seconds", q.seconds}};
    if (!q.pictureShown)
        o.insert(QStringLiteral("pictureShown"), false);
    return o;
}

QJsonObject onScreenObject(const QuestionOnScreen &q)
{
    return {{"index", q.index},
            {"shownAs", q.shownAs},
            {"answerOrder", numbers(q.answerOrder)},
            {"shownAt", timeText(q.shownAt)}};
}

QJsonObject unsignedObject(const Attempt &a)
{
    QJsonArray questions;
    for (const AnsweredQuestion &q : a.questions)
        questions.append(questionObject(q));
    // QJsonObject keeps its keys sorted, so the order here does not affect the signed bytes.
    // "finished" is written even when there is no end time, as null, which attemptOf accepts for
    // an attempt in progress.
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

// The fields older files lack go in only when they say something, so that those files stay as
// they were: pages only for an attempt from paper, the question on screen only while one is.
QJsonObject withOptionalFields(QJsonObject o, const Attempt &a)
{
    if (!a.pages.empty()) {
        QJsonArray pages;
        for (const QString &page : a.pages)
            pages.append(page);
        o.insert(QStringLiteral("pages"), pages);
    }
    if (a.onScreen)
        o.insert(QStringLiteral("onScreen"), onScreenObject(*a.onScreen));
    return o;
}

// Thrown inside the reader only; readAttempt turns it into the refusal.
struct Refusal
{
    QString reason;
};

using Json = JsonDom::Value;
using JsonType = JsonDom::Type;

// Being [[noreturn]], this and refuseField let functions such as named end in a refusal without a
// return value.
[[noreturn]] void refuse(QString reason)
{
    throw Refusal{std::move(reason)};
}

[[noreturn]] void refuseField(QLatin1StringView field)
{
    refuse(QStringLiteral("Поле «%1» отсутствует или неверно").arg(field));
}

Json field(const Json &object, QLatin1StringView name, JsonType type)
{
    // A missing key gives an undefined value, so absence and a wrong type end in the same refusal.
    const Json value = object.value(name);
    if (value.type() != type)
        refuseField(name);
    return value;
}

QString text(const Json &object, QLatin1StringView name)
{
    return field(object, name, JsonType::String).toString();
}

qint32 integer(const Json &object, QLatin1StringView name, qint32 from, qint32 to)
{
    const double value = field(object, name, JsonType::Number).toDouble();
    // The checks are made on the double, before the conversion, because converting a number
    // outside qint32 is undefined behaviour. 9.5 fails the first comparison and 3000000000 the
    // range.
    if (value != std::floor(value) || value < from || value > to)
        refuseField(name);
    return qint32(value);
}

template <typename Enum>
Enum named(const Json &object, QLatin1StringView name, const Names<Enum> &names)
{
    // The match is exact, case included: "Finished" is refused where "finished" is read.
    const QString value = text(object, name);
    for (const auto &[entry, entryName] : names) {
        if (value == QLatin1String(entryName))
            return entry;
    }
    refuseField(name);
}

QDateTime moment(const QString &value, QLatin1StringView name)
{
    const QDateTime time = QDateTime::fromString(value, Qt::ISODate);
    // A time without an offset parses as local time and would mean another moment on another
    // computer. "2026-12-21T17:40:05" is refused, the same with "+03:00" or "Z" is accepted.
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime)
        refuseField(name);
    return time;
}

// Answer numbers, each 1 to 6 and none twice.
std::vector<qint32> answers(const Json &object, QLatin1StringView name, qint32 index)
{
    std::vector<qint32> result;
    result.reserve(MaxAnswers);
    // Bit k stands for answer k. Reading [2, 5] sets 4 and then 32, giving 36; another 2 would
    // find its bit set and be refused. The range check comes first, so the shift is by 1 to 6. An
    // empty array is accepted, as when no answer was marked.
    unsigned seen = 0;
    for (const Json value : field(object, name, JsonType::Array)) {
        const double k = value.toDouble(-1);
        if (value.type() != JsonType::Number || k != std::floor(k) || k < 1 || k > MaxAnswers)
            refuse(QStringLiteral("Номер ответа вне 1–6 в вопросе %1").arg(index));
        const unsigned bit = 1u << unsigned(k);
        if (seen & bit)
            refuse(QStringLiteral("Ответ %1 записан дважды в вопросе %2").arg(k).arg(index));
        seen |= bit;
        result.push_back(qint32(k));
    }
    return result;
}

// Which question, where it was shown and its answers in the order shown: what an answered
// question and the one on screen both hold.
template <typename Question> Question placedQuestion(const Json &o, qint32 questionCount)
{
    Question q;
    // The index is held only to the general maximum here; whether the test has such a question is
    // for refusalAgainst to say. It is read before the answers because their refusals name it. The
    // position must fit the attempt's own questionCount.
    q.index = integer(o, "index"_L1, 1, MaxQuestionCount);
    q.shownAs = integer(o, "shownAs"_L1, 1, questionCount);
    q.answerOrder = answers(o, "answerOrder"_L1, q.index);
    return q;
}

AnsweredQuestion answeredQuestion(const Json &o, qint32 questionCount)
{
    // Without this, an item that is not an object would be refused for lacking "index", which
    // hides where the fault is.
    if (o.type() != JsonType::Object)
        refuseField("questions"_L1);
    auto q = placedQuestion<AnsweredQuestion>(o, questionCount);
    q.chosen = answers(o, "chosen"_L1, q.index);
    // With answers shown as [3, 1, 2], a choice of [1] passes and [4] is refused. refusalAgainst
    // relies on this when it looks at answerOrder alone.
    for (const qint32 k : q.chosen) {
        if (std::find(q.answerOrder.begin(), q.answerOrder.end(), k) == q.answerOrder.end())
            refuse(QStringLiteral("Ответ %1 вопроса %2 не был показан").arg(k).arg(q.index));
    }
    q.right = field(o, "right"_L1, JsonType::Bool).toBool();
    q.seconds = integer(o, "seconds"_L1, 0, std::numeric_limits<qint32>::max());
    // When the field is absent, the default of true stays.
    if (o.contains("pictureShown"_L1))
        q.pictureShown = field(o, "pictureShown"_L1, JsonType::Bool).toBool();
    return q;
}

// The question on screen of an attempt in progress: not one already answered, nor at a position
// already taken.
QuestionOnScreen questionOnScreen(const Json &o, const Attempt &a)
{
    // Called when the field is present, so its mere presence in a finished or interrupted attempt
    // is a fault. The state, the question count and the answered questions of a must be filled in
    // before the call.
    if (a.state != AttemptState::InProgress)
        refuseField("onScreen"_L1);
    const Json onScreen = field(o, "onScreen"_L1, JsonType::Object);
    auto q = placedQuestion<QuestionOnScreen>(onScreen, a.test.questionCount);
    for (const AnsweredQuestion &answered : a.questions) {
        if (answered.index == q.index)
            refuse(QStringLiteral("Вопрос %1 записан дважды").arg(q.index));
        if (answered.shownAs == q.shownAs)
            refuse(QStringLiteral("Два вопроса показаны %1-м").arg(q.shownAs));
    }
    q.shownAt = moment(text(onScreen, "shownAt"_L1), "shownAt"_L1);
    return q;
}

std::vector<AnsweredQuestion> answeredQuestions(const Json &o, qint32 questionCount)
{
    std::vector<AnsweredQuestion> result;
    // Both are checked against their bounds before they are looked up here.
    std::vector<bool> indices(std::size_t(MaxQuestionCount) + 1);
    // One slot more than there are questions, because positions count from 1; slot 0 stays unused.
    // A test of 20 questions needs slots up to 20.
    std::vector<bool> positions(std::size_t(questionCount) + 1);
    for (const Json value : field(o, "questions"_L1, JsonType::Array)) {
        AnsweredQuestion q = answeredQuestion(value, questionCount);
        // Both tables are needed: the same question at two positions and two questions at the same
        // position are different faults, each with its own message.
        if (indices[std::size_t(q.index)])
            refuse(QStringLiteral("Вопрос %1 записан дважды").arg(q.index));
        if (positions[std::size_t(q.shownAs)])
            refuse(QStringLiteral("Два вопроса показаны %1-м").arg(q.shownAs));
        indices[std::size_t(q.index)] = true;
        positions[std::size_t(q.shownAs)] = true;
        result.push_back(std::move(q));
    }
    if (qint64(result.size()) > questionCount)
        refuse(QStringLiteral("Вопросов больше, чем в тесте"));
    return result;
}

Attempt attemptOf(const Json &o)
{
    // Checked before anything else, so that some other JSON file is refused for its format and not
    // for the first field it happens to lack.
    const Json format = o.value("format"_L1);
    if (format.type() != JsonType::String || format.toString() != QLatin1String(AttemptFormat))
        refuse(QStringLiteral("Файл другого формата"));
    Attempt a;
    a.source = named(o, "source"_L1, SourceNames);
    const Json test = field(o, "test"_L1, JsonType::Object);
    a.test = {text(test, "name"_L1), text(test, "file"_L1), text(test, "sha256"_L1),
              integer(test, "questionCount"_L1, MinQuestionCount, MaxQuestionCount)};
    const Json student = field(o, "student"_L1, JsonType::Object);
    a.student = {text(student, "surname"_L1), text(student, "name"_L1), text(student, "class"_L1)};
    a.started = moment(text(o, "started"_L1), "started"_L1);
    a.state = named(o, "state"_L1, StateNames);
    const Json finished = o.value("finished"_L1);
    // The two must agree: null belongs to an attempt in progress, a time to a finished or
    // interrupted one. Either mismatch is refused.
    if (finished.isNull() != (a.state == AttemptState::InProgress))
        refuseField("finished"_L1);
    if (!finished.isNull())
        a.finished = moment(finished.toString(), "finished"_L1);
    // Needs the question count read above, which bounds the positions and sizes the table of those
    // taken.
    a.questions = answeredQuestions(o, a.test.questionCount);
    a.correctCount = integer(o, "correctCount"_L1, 0, MaxQuestionCount);
    // The stored count is compared with the questions marked right: 7 in the file with 6 such
    // questions is refused. The grade below is checked for its range alone, not worked out again.
    const auto right = std::count_if(a.questions.begin(), a.questions.end(),
                                     [](const AnsweredQuestion &q) { return q.right; });
    if (right != a.correctCount)
        refuse(QStringLiteral("Число верных ответов не сходится с вопросами"));
    a.grade = integer(o, "grade"_L1, 2, 5);
    a.gradeName = text(o, "gradeName"_L1);
    if (o.contains("pages"_L1)) {
        for (const Json page : field(o, "pages"_L1, JsonType::Array)) {
            if (page.type() != JsonType::String)
                refuseField("pages"_L1);
            a.pages.push_back(page.toString());
        }
    }
    // Read last, because it is compared with the state and the answered questions already in a.
    if (o.contains("onScreen"_L1))
        a.onScreen = questionOnScreen(o, a);
    return a;
}

} // namespace

QByteArray attemptJson(const Attempt &attempt, const QString &password)
{
    // The optional fields go in before signing, so the signature covers them too.
    QJsonObject o = withOptionalFields(unsignedObject(attempt), attempt);
    if (!password.isEmpty()) {
        // The signature is computed before it is inserted, over compact bytes that do not contain
        // it. The file itself is indented, which does no harm because the reader signs the compact
        // form again and not the file's layout.
        o.insert(QStringLiteral("signature"),
                 attemptSignature(QJsonDocument(o).toJson(QJsonDocument::Compact), password));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

AttemptReading readAttempt(QByteArrayView bytes)
{
    AttemptReading reading;
    // An empty result does not mean a damaged file: escapes, fractions or repeated keys are enough
    // to send it to Qt's reader below. Both ways must give the same signed bytes for the same
    // content, or a signature would hold on one and fail on the other.
    std::optional<JsonDom> dom = JsonDom::readPlain(bytes);
    if (dom) {
        reading.signedBytes = dom->compactWithout("signature"_L1);
    } else {
        QJsonParseError error;
        QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            reading.refusal = QStringLiteral("Файл не в формате JSON");
            return reading;
        }
        QJsonObject object = document.object();
        // The document is built while the object still has its signature, which is looked up in
        // root below; the removal that follows affects just the signed bytes.
        dom.emplace(object);
        object.remove(QStringLiteral("signature"));
        reading.signedBytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    const Json root = dom->root();
    const Json signature = root.value("signature"_L1);
    try {
        // No signature at all is accepted and leaves the text empty; one that is not a string is
        // refused.
        if (!signature.isUndefined() && signature.type() != JsonType::String)
            refuseField("signature"_L1);
        reading.signature = signature.toString();
        // Assigned once attemptOf has returned, so a refused reading holds no attempt, although
        // signedBytes is already set.
        reading.attempt = attemptOf(root);
    } catch (const Refusal &refusal) {
        reading.refusal = refusal.reason;
    }
    return reading;
}

QString refusalAgainst(const Attempt &attempt, const TTest &test)
{
    const auto refusalOf = [&test](qint32 index, const std::vector<qint32> &answerOrder) {
        if (index > qint64(test.Questions.size()))
            return noSuchQuestion(index);
        // Question numbers start at 1, so question 5 is Questions[4]. The reader has already
        // refused an index below 1, and the check above one past the end.
        const qint32 answerCount = answersInUse(test.Questions[std::size_t(index) - 1]);
        for (const qint32 k : answerOrder) {
            if (k > answerCount)
                return QStringLiteral("В вопросе %1 нет ответа %2").arg(index).arg(k);
        }
        return QString();
    };
    for (const AnsweredQuestion &q : attempt.questions) {
        if (QString refusal = refusalOf(q.index, q.answerOrder); !refusal.isEmpty())
            return refusal;
    }
    // The question on screen is held to the same two rules, after all the answered ones have
    // passed.
    if (attempt.onScreen)
        return refusalOf(attempt.onScreen->index, attempt.onScreen->answerOrder);
    return {};
}
