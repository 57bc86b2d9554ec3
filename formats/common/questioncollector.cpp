#include "formats/common/questioncollector.h"

#include "model/answerkey.h"
#include "model/test.h"

#include <array>

namespace {

constexpr std::size_t MaxListedProblems = 1000;

QString answerText(const QString &answer)
{
    QString text = answer;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text.trimmed();
}

// Every line feed ends up in a CR LF pair; built in one pass, since replacing in place moves the
// rest of the text at each line and a text of millions of lines took minutes.
QString questionText(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString result;
    result.reserve(trimmed.size() + trimmed.count(u'\n'));
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (trimmed[i] == u'\n' && (i == 0 || trimmed[i - 1] != u'\r'))
            result += u'\r';
        result += trimmed[i];
    }
    return result;
}

} // namespace

void QuestionCollector::setCategory(const QString &category)
{
    if (m_categorySet)
        return;
    m_result.category = category;
    m_categorySet = true;
}

void QuestionCollector::take(const DraftQuestion &draft)
{
    const qsizetype count = draft.answers.size();
    if (count > MaxAnswers) {
        reject(draft.line,
               QStringLiteral("ответов %1, а у вопроса их может быть не больше шести").arg(count));
        return;
    }
    if (count < MinAnswerCount) {
        reject(draft.line,
               QStringLiteral("ответов %1, а у вопроса их должно быть не меньше двух").arg(count));
        return;
    }
    std::array<bool, MaxAnswers> marks{};
    bool anyCorrect = false;
    for (qsizetype k = 0; k < count; ++k) {
        marks[k] = k < draft.correct.size() && draft.correct[k];
        anyCorrect = anyCorrect || marks[k];
    }
    if (!anyCorrect) {
        reject(draft.line, QStringLiteral("ни один ответ не отмечен верным"));
        return;
    }
    if (m_result.questions.size() >= std::size_t(MaxQuestionCount)) {
        ++m_result.questionsLeftOver;
        return;
    }

    ImportedQuestion imported;
    TQuestion &q = imported.question;
    q.Index = qint32(m_result.questions.size()) + 1;
    q.ACount = qint32(count);
    q.ARight = buildAnswerKey(marks, q.ACount);
    q.QText = questionText(draft.text);
    for (qsizetype k = 0; k < count; ++k)
        q.Answers[k] = answerText(draft.answers[k]);
    q.HasImage = !draft.picture.isNull();
    imported.seconds = draft.seconds;
    imported.picture = draft.picture;
    imported.line = draft.line;
    m_result.questions.push_back(std::move(imported));
}

void QuestionCollector::reject(qint64 line, const QString &reason)
{
    if (m_result.problems.size() >= MaxListedProblems) {
        ++m_result.problemsLeftOver;
        return;
    }
    m_result.problems.push_back({line, reason});
}

void QuestionCollector::note(const QString &note)
{
    if (qsizetype(m_result.notes.size()) >= qsizetype(MaxListedProblems))
        return;
    m_result.notes.append(note);
}

void QuestionCollector::noteFeedbackDropped()
{
    if (m_feedbackNoted)
        return;
    m_feedbackNoted = true;
    note(QStringLiteral("Отзывы к ответам и к вопросам не переносятся: в тесте их нет"));
}

QString partialCreditNote(qint64 line)
{
    return QStringLiteral("Вопрос на строке %1: частичные баллы не переносятся, верным взят "
                          "только ответ с полным баллом")
        .arg(line);
}

void QuestionCollector::notePartialCreditDropped(qint64 line)
{
    note(partialCreditNote(line));
}
