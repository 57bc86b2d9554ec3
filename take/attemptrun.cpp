/*
 * Runs an attempt as a walk along m_order, with m_next at the question on screen and m_attempt as
 * the record that is scored and written. Both constructors score the record, collect the questions
 * without an answer and put up the first, if there is one; answer() then records, rescores and
 * moves on until the order runs out. The countdown uses the clock's elapsed milliseconds, while
 * the record keeps the wall time at which the question was shown.
 */
#include "take/attemptrun.h"

#include "attempt/attemptfile.h"
#include "attempt/scoring.h"
#include "take/attemptorder.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<qint32> notAnswered(const Attempt &attempt, qint32 questionCount)
{
    std::vector<qint32> remaining;
    for (qint32 n = 1; n <= questionCount; ++n) {
        if (std::none_of(attempt.questions.begin(), attempt.questions.end(),
                         [n](const AnsweredQuestion &q) { return q.index == n; }))
            remaining.push_back(n);
    }
    return remaining;
}

} // namespace

AttemptRun::AttemptRun(const TakenTest &taken, AttemptSource source, const AttemptStudent &student,
                       TakeClock &clock, QRandomGenerator &random, const QString &path)
    : m_taken(taken), m_clock(clock), m_random(random), m_path(path)
{
    m_attempt.source = source;
    m_attempt.test = {taken.test.TestName, taken.fileName, taken.sha256, taken.test.QCount};
    m_attempt.student = student;
    m_attempt.started = clock.now();
    scoreAttempt(m_attempt, m_taken.test);
    // The order must be set before showNext(), which finds its question through m_order; writing
    // last lets the file name that question.
    m_order = questionOrder(m_taken.test, notAnswered(m_attempt, total()), m_random);
    showNext();
    write();
}

AttemptRun::AttemptRun(const TakenTest &taken, Attempt resumed, TakeClock &clock,
                       QRandomGenerator &random, const QString &path)
    : m_taken(taken), m_clock(clock), m_random(random), m_path(path), m_attempt(std::move(resumed))
{
    scoreAttempt(m_attempt, m_taken.test);
    const std::optional<QuestionOnScreen> left = std::exchange(m_attempt.onScreen, std::nullopt);
    std::vector<qint32> remaining = notAnswered(m_attempt, total());
    // Taken out before ordering and put back in front: with 2, 4 and 5 unanswered and 4 on screen,
    // 4 comes first and questionOrder() arranges 2 and 5.
    if (left)
        std::erase(remaining, left->index);
    m_order = questionOrder(m_taken.test, remaining, m_random);
    if (left)
        m_order.insert(m_order.begin(), left->index);
    if (m_order.empty())
        end(AttemptState::Finished);
    else if (left)
        showAgain(*left);
    else
        showNext();
}

const TQuestion &AttemptRun::question() const
{
    return m_taken.test.Questions.at(std::size_t(questionNumber()) - 1);
}

std::optional<qint64> AttemptRun::msLeft() const
{
    if (question().Time <= 0)
        return std::nullopt;
    // A 30 s limit with 12,000 ms used leaves 18,000. An overdue question gives 0, the value
    // timeIsUp() tests for.
    return std::max<qint64>(0,
                            qint64(question().Time) * 1000 - (m_clock.elapsedMs() - m_shownAtMs));
}

bool AttemptRun::timeIsUp() const
{
    const std::optional<qint64> left = msLeft();
    return left && *left == 0;
}

std::optional<qint32> AttemptRun::questionNumberAfter() const
{
    if (m_next + 1 >= m_order.size())
        return std::nullopt;
    return m_order[m_next + 1];
}

void AttemptRun::answer(std::vector<qint32> chosen)
{
    std::sort(chosen.begin(), chosen.end());
    // Rounds to the nearest second, so 12,600 ms counts as 13; the limit then caps an answer taken
    // late.
    qint64 seconds = (m_clock.elapsedMs() - m_shownAtMs + 500) / 1000;
    if (question().Time > 0)
        seconds = std::min<qint64>(seconds, question().Time);
    // position() counts the recorded questions, so it is read before this one joins them, and
    // answerOrder() is copied before onScreen is replaced or cleared below.
    m_attempt.questions.push_back({questionNumber(), position(), answerOrder(), std::move(chosen),
                                   false, qint32(seconds), m_pictureShown});
    scoreAttempt(m_attempt, m_taken.test);
    ++m_next;
    if (m_next == m_order.size())
        end(AttemptState::Finished);
    else
        showNext();
    write();
}

void AttemptRun::interrupt()
{
    end(AttemptState::Interrupted);
    write();
}

void AttemptRun::keepAt(const QString &path)
{
    m_path = path;
    write();
}

void AttemptRun::showNext()
{
    show(shuffledAnswers(question(), m_random), m_clock.now());
}

void AttemptRun::showAgain(const QuestionOnScreen &left)
{
    show(left.answerOrder, left.shownAt);
    if (timeIsUp())
        answer({});
}

// Shown 20 s before a resume at 5,000 ms on the steady clock, a question gets m_shownAtMs =
// -15,000; msLeft() takes only the difference.
void AttemptRun::show(std::vector<qint32> answerOrder, const QDateTime &shownAt)
{
    m_attempt.onScreen =
        QuestionOnScreen{questionNumber(), position(), std::move(answerOrder), shownAt};
    m_pictureShown = true;
    // All the time since shownAt counts as used, the time the program was stopped too, so that
    // stopping it never gives a question more time. A wall clock set back gives none back.
    m_shownAtMs = m_clock.elapsedMs() - std::max<qint64>(0, shownAt.msecsTo(m_clock.now()));
}

void AttemptRun::end(AttemptState state)
{
    m_attempt.onScreen.reset();
    m_attempt.state = state;
    m_attempt.finished = m_clock.now();
}

void AttemptRun::write() const
{
    // An empty path keeps the attempt in memory until keepAt() names a file.
    if (!m_path.isEmpty())
        writeAttemptFile(m_path, m_attempt, m_taken.test.TestPass);
}
