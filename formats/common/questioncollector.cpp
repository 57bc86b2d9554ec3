/*
 * Gathers an import's questions, problems and notes into one ImportResult. startQuestion() counts
 * every question begun, take() turns a finished draft into a numbered question or records why not,
 * and finish() hands the result over. A draft must pass the checks on answer count, correct marks
 * and encoding before the limit on taken questions is applied, so the count left over holds only
 * questions that were otherwise acceptable.
 */
#include "formats/common/questioncollector.h"

#include "model/answerkey.h"
#include "model/apperror.h"
#include "model/linebreaks.h"
#include "model/test.h"

#include <array>

namespace {

// Applied to problems and to notes separately, so each list can reach 1000 entries.
constexpr std::size_t MaxListedProblems = 1000;

// Other formats break long answers for reading only; an answer is one line, folded as the
// editor folds a pasted one.
QString answerText(const QString &answer, bool keepOuterSpaces)
{
    const QString text = oneLineAnswer(withoutStrayControls(answer));
    return keepOuterSpaces ? text : text.trimmed();
}

// Stray controls go first, so that spaces they stood beside count as outer ones.
QString questionText(const QString &text, bool keepOuterSpaces)
{
    const QString kept = withoutStrayControls(text);
    return storedText(keepOuterSpaces ? QStringView(kept) : QStringView(kept).trimmed());
}

} // namespace

bool DraftQuestion::answersFull() const
{
    return answers.size() >= MaxAnswers;
}

// Answers past the limit are counted but not stored, so a question with a huge number of them
// takes no more memory. The answers and correct lists grow together, which keeps their indexes
// matched.
bool DraftQuestion::addAnswer(const QString &answer, bool isCorrect)
{
    if (answersFull()) {
        ++answersPast;
        return false;
    }
    answers.append(answer);
    correct.append(isCorrect);
    return true;
}

void QuestionCollector::setCategory(const QString &category)
{
    // A flag rather than a test for an empty category: the first call wins even if its name comes
    // out empty.
    if (m_categorySet)
        return;
    m_result.category = withoutStrayControls(category);
    m_categorySet = true;
}

void QuestionCollector::startQuestion()
{
    // Counts questions as they begin, including ones rejected later, so a file of broken questions
    // also hits the limit. The exception ends the import, not just this question.
    if (++m_started <= MaxQuestionsInFile)
        return;
    throw AppError(AppError::Kind::BadFormat,
                   QStringLiteral("В файле больше %1 вопросов: такой файл не читается, а в тест "
                                  "можно взять не больше %2")
                       .arg(MaxQuestionsInFile)
                       .arg(MaxQuestionCount));
}

// False means the question was not added, either because it was rejected with a reason or because
// the test is already full.
bool QuestionCollector::take(const DraftQuestion &draft)
{
    // Blank answers are dropped, as Moodle drops them: a test would show an empty choice that
    // no other format writes back.
    QStringList answers;
    QList<bool> correct;
    for (qsizetype k = 0; k < draft.answers.size(); ++k) {
        QString text = answerText(draft.answers[k], draft.keepOuterSpaces);
        // Trimmed again for the test, since with keepOuterSpaces the text may still be nothing but
        // spaces.
        if (QStringView(text).trimmed().isEmpty())
            continue;
        answers.append(std::move(text));
        // k is the place in the draft, not among the kept answers. From "A", "", "B" with only the
        // third marked, "A" and "B" remain with marks false and true. A missing mark counts as
        // wrong.
        correct.append(k < draft.correct.size() && draft.correct[k]);
    }
    // Answers only counted may be blank or not: the question holds too many either way.
    const qsizetype count = draft.answersPast > 0 ? draft.answerCount() : answers.size();
    if (count > MaxAnswers) {
        reject(draft.line,
               QStringLiteral("ответов %1, а у вопроса их может быть не больше шести").arg(count));
        return false;
    }
    if (count < MinAnswerCount) {
        reject(draft.line,
               QStringLiteral("ответов %1, а у вопроса их должно быть не меньше двух").arg(count));
        return false;
    }
    std::array<bool, MaxAnswers> marks{};
    bool anyCorrect = false;
    for (qsizetype k = 0; k < count; ++k) {
        marks[k] = correct[k];
        anyCorrect = anyCorrect || marks[k];
    }
    // A blank answer takes its mark with it, so a question whose only correct answer was blank
    // ends here.
    if (!anyCorrect) {
        reject(draft.line, QStringLiteral("ни один ответ не отмечен верным"));
        return false;
    }

    ImportedQuestion imported;
    TQuestion &q = imported.question;
    q.ACount = qint32(count);
    q.ARight = buildAnswerKey(marks, q.ACount);
    q.QText = questionText(draft.text, draft.keepOuterSpaces);
    for (qsizetype k = 0; k < count; ++k)
        q.Answers[k] = answers[k];
    // Checked before the 200 are counted, so that those past them could all have been taken.
    if (const QString unencodable = m_fit.fit(q); !unencodable.isEmpty()) {
        reject(draft.line, unencodable);
        return false;
    }
    if (m_result.questions.size() >= std::size_t(MaxQuestionCount)) {
        ++m_result.questionsLeftOver;
        return false;
    }
    // Reached only when the question is certain to be taken, after both the fit check and the
    // limit.
    m_fit.keep();
    // Numbered from the questions already taken, so rejected ones leave no gaps; this must come
    // before push_back().
    q.Index = qint32(m_result.questions.size()) + 1;
    q.HasImage = !draft.picture.isNull();
    // Time can't tell "no time given" from zero; imported.seconds keeps that difference.
    q.Time = draft.seconds.value_or(0);
    imported.seconds = draft.seconds;
    imported.picture = draft.picture;
    imported.line = draft.line;
    m_result.questions.push_back(std::move(imported));
    if (answers.size() < draft.answers.size())
        note(QStringLiteral("Вопрос на строке %1: пустые ответы пропущены").arg(draft.line));
    return true;
}

// Call once, at the end: the result is moved out, and the notes on replaced characters are added
// only here, after all others.
ImportResult QuestionCollector::finish()
{
    for (const QString &replaced : m_fit.notes())
        note(replaced);
    return std::move(m_result);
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

// Noted once for the whole file, however many questions had feedback; partial credit is noted with
// its line at each call.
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
