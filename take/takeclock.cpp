#include "take/takeclock.h"

namespace {

// Often enough that a second shown never lags by more than a fifth of one.
constexpr int TickMs = 200;

} // namespace

SystemClock::SystemClock()
{
    m_elapsed.start();
    connect(&m_ticks, &QTimer::timeout, this, &TakeClock::ticked);
    m_ticks.start(TickMs);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::elapsedMs() const
{
    return m_elapsed.elapsed();
}
