#pragma once

#include "attempt/attempt.h"
#include "model/test.h"
#include "take/takeclock.h"

#include <QRandomGenerator>
#include <QString>

#include <optional>
#include <vector>

// The test an attempt is at, read once: a change to the file on disk during the attempt does
// not reach it.
struct TakenTest
{
    TTest test; // with its question table
    QString fileName;
    QString sha256;
};

// One attempt from the first question to the end: the order, the question on screen and its
// countdown, the answers and the attempt file, written after every answer so that a crash loses
// at most the question on screen. The file also names the question on screen and when it was
// shown, so that a resumed attempt gives it only the time it had left. Writing throws AppError
// "Cannot create file…"; the answers stay recorded in memory and go out with the next write.
class AttemptRun
{
public:
    // A new attempt; with a path, its file is written at once, before the first answer.
    AttemptRun(const TakenTest &taken, AttemptSource source, const AttemptStudent &student,
               TakeClock &clock, QRandomGenerator &random, const QString &path);
    // Goes on with an attempt read back from path, at the questions it has not answered yet:
    // first the one that was on screen, with the time it had left, counted from when it was
    // shown. When none is left it is taken as unanswered (and written) and the next is shown.
    AttemptRun(const TakenTest &taken, Attempt resumed, TakeClock &clock, QRandomGenerator &random,
               const QString &path);

    bool isOver() const { return m_attempt.state != AttemptState::InProgress; }
    const Attempt &attempt() const { return m_attempt; }
    const TTest &test() const { return m_taken.test; }
    const QString &path() const { return m_path; }

    // The question on screen: its position among all, its number in the file, its answers in
    // the order shown. Only while the attempt is not over.
    qint32 position() const { return qint32(m_attempt.questions.size()) + 1; }
    qint32 total() const { return m_taken.test.QCount; }
    qint32 questionNumber() const { return m_order.at(m_next); }
    const TQuestion &question() const;
    const std::vector<qint32> &answerOrder() const { return m_attempt.onScreen->answerOrder; }
    // The number in the file of the question asked after the one on screen; nothing at the last.
    std::optional<qint32> questionNumberAfter() const;
    // Milliseconds left for the question on screen; nothing when it has no limit.
    std::optional<qint64> msLeft() const;
    // The question on screen has a time limit and none of it is left.
    bool timeIsUp() const;
    // The question on screen has a picture that could not be read: its answer records that it
    // was given without it.
    void notePictureNotShown() { m_pictureShown = false; }

    // Records the answers marked (numbered as in the file) and moves on; after the last
    // question the attempt is finished.
    void answer(std::vector<qint32> chosen);
    // Ends the attempt early; the questions not answered count as wrong.
    void interrupt();
    // Writes the attempt to path from now on; a preview is written only when kept.
    void keepAt(const QString &path);

private:
    void showNext();
    void showAgain(const QuestionOnScreen &left);
    void show(std::vector<qint32> answerOrder, const QDateTime &shownAt);
    void end(AttemptState state);
    void write() const;

    TakenTest m_taken;
    TakeClock &m_clock;
    QRandomGenerator &m_random;
    QString m_path;
    Attempt m_attempt;
    std::vector<qint32> m_order; // the questions not answered yet, in the order asked
    std::size_t m_next = 0;
    qint64 m_shownAtMs = 0; // on the steady clock
    bool m_pictureShown = true;
};
