#pragma once

#include <QByteArray>
#include <QFile>

// AddressSanitizer's shadow memory and quarantine make every allocation larger: a bound on what
// an input may take is this many times as large in the sanitized build.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 SanitizedMemoryFactor = 4;
#else
constexpr qint64 SanitizedMemoryFactor = 1;
#endif

// AddressSanitizer also keeps freed memory in quarantine, up to a quarter of a gigabyte, so a
// test that shows memory is let go before more is taken cannot show it there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FreedMemoryIsLetGo = false;
#else
constexpr bool FreedMemoryIsLetGo = true;
#endif

// The process's resident memory from the kernel, for tests that bound what an input may take.
inline qint64 residentStatusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Resets the peak resident size, so the next peak is the caller's own; returns the size now.
inline qint64 resetPeakResidentKiB()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    return residentStatusKiB("VmRSS");
}

inline qint64 peakResidentKiB()
{
    return residentStatusKiB("VmHWM");
}
