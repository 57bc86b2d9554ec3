/*
 * Feeds a view of bytes to the XML reader and ends the stream for good once a set budget of
 * ampersands is exceeded.
 */
#include "formats/moodlexml/referencebudget.h"

#include <algorithm>

ReferenceBudgetDevice::ReferenceBudgetDevice(QByteArrayView bytes) : m_bytes(bytes)
{
    open(QIODevice::ReadOnly);
}

void ReferenceBudgetDevice::setBudget(qint64 references)
{
    m_left = references;
}

void ReferenceBudgetDevice::clearBudget()
{
    m_left = -1;
}

qint64 ReferenceBudgetDevice::readData(char *data, qint64 maxSize)
{
    if (m_overBudget)
        return -1;
    const QByteArrayView chunk =
        m_bytes.sliced(m_at).first(std::min<qint64>(maxSize, m_bytes.size() - m_at));
    if (m_left >= 0) {
        // The chunk is counted before it is copied: with 2 left, a chunk of 3 ampersands is
        // withheld whole.
        m_left -= std::count(chunk.begin(), chunk.end(), '&');
        if (m_left < 0) {
            m_overBudget = true;
            return -1;
        }
    }
    std::copy(chunk.begin(), chunk.end(), data);
    m_at += chunk.size();
    return chunk.size();
}
