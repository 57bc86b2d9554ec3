/*
 * Replaces the clock and the dialogs of a take, so a test can drive both without waiting or
 * clicking. Time moves only through advance(), which also emits the tick that listeners react to.
 * Each question takes the oldest answer from its own queue, so the test fills the queues before
 * the code under test asks. Messages, resume offers and unplanned questions gather in one list, in
 * the order they came.
 */
#pragma once

#include "take/takeclock.h"
#include "take/takeprompts.h"

#include <QStringList>

#include <deque>

// A clock the test moves: no test waits for real seconds.
class ManualClock : public TakeClock
{
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed); }
    qint64 elapsedMs() const override { return m_elapsed; }
    void advance(qint64 ms)
    {
        // The time moves before the signal goes out, so a slot that reads elapsedMs() already sees
        // the new value.
        m_elapsed += ms;
        emit ticked();
    }

private:
    // A fixed offset keeps the result independent of the machine's time zone: after
    // advance(90000), now() is 09:01:30 at +03:00.
    QDateTime m_start{QDate(2026, 12, 21), QTime(9, 0), Qt::OffsetFromUTC, 3 * 3600};
    qint64 m_elapsed = 0;
};

// Answers queued in advance; what the student would have been shown is kept in order.
class RecordingTakePrompts : public TakePrompts
{
public:
    std::deque<bool> leaveAnswers, resumeAnswers, keepAnswers;
    std::deque<QString> passwords; // a null text cancels the dialog
    QStringList shown;

    void showError(const QString &text, const QString &cause) override
    {
        shown.append(cause.isEmpty() ? text : text + u' ' + cause);
    }
    bool confirmLeave() override { return next(leaveAnswers, "confirmLeave"); }
    std::optional<QString> askPassword() override
    {
        const QString typed = next(passwords, "askPassword");
        return typed.isNull() ? std::nullopt : std::optional(typed);
    }
    bool offerResume(qint32 answered, qint32 total) override
    {
        shown.append(QStringLiteral("resume %1/%2").arg(answered).arg(total));
        return next(resumeAnswers, "offerResume");
    }
    bool offerKeepPreview() override { return next(keepAnswers, "offerKeepPreview"); }

private:
    template <typename T> T next(std::deque<T> &queue, const char *what)
    {
        if (queue.empty()) {
            shown.append(QStringLiteral("unexpected %1").arg(QLatin1String(what)));
            // An empty queue answers false or a null text, so an unplanned password question
            // counts as cancelled and the test goes on; only the entry in shown reveals it.
            return T{};
        }
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};
