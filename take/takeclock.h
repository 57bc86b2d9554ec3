#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The time the test-taking screens run by: the wall clock for the attempt's start and end, a
// steady count of milliseconds for the countdowns, and a tick whenever the countdown shown may
// have changed. Tests give a clock they move by hand.
class TakeClock : public QObject
{
    Q_OBJECT

public:
    virtual QDateTime now() const = 0;
    virtual qint64 elapsedMs() const = 0;

signals:
    void ticked();
};

class SystemClock : public TakeClock
{
    Q_OBJECT

public:
    SystemClock();

    QDateTime now() const override;
    qint64 elapsedMs() const override;

private:
    QElapsedTimer m_elapsed;
    QTimer m_ticks;
};
