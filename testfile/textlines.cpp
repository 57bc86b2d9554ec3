#include "testfile/textlines.h"

#include "testfile/layout.h"

#include <cstring>

namespace {

// The position of the next c at or after from, or end when there is none.
const char *next(const char *from, const char *end, char c)
{
    if (from == end) // an empty file's view may have no data at all, which memchr must not get
        return end;
    const void *found = std::memchr(from, c, std::size_t(end - from));
    return found ? static_cast<const char *>(found) : end;
}

// Calls found(start, size) for every line of bytes, in order.
template <typename Found> void forEachLine(QByteArrayView bytes, Found found)
{
    const char *const begin = bytes.data();
    const char *at = begin;
    const char *end = next(at, at + bytes.size(), '\0');
    // The next CR and the next LF are each looked for once and kept until passed, so the bytes
    // are scanned at memchr's speed whichever line ends the file uses.
    const char *cr = next(at, end, '\r');
    const char *lf = next(at, end, '\n');
    while (at < end) {
        if (cr < at)
            cr = next(at, end, '\r');
        if (lf < at)
            lf = next(at, end, '\n');
        const char *lineEnd = std::min(cr, lf);
        found(at - begin, lineEnd - at);
        if (lineEnd == end)
            break;
        at = lineEnd + (lineEnd == cr && lf == cr + 1 ? 2 : 1);
    }
}

} // namespace

QByteArrayList splitLines(QByteArrayView bytes)
{
    QByteArrayList lines;
    forEachLine(bytes, [&](qsizetype start, qsizetype size) {
        lines.append(QByteArray(bytes.data() + start, size));
    });
    return lines;
}

FileLines fileLines(QByteArray bytes)
{
    FileLines lines;
    forEachLine(bytes, [&](qsizetype start, qsizetype size) { lines.spans.append({start, size}); });
    lines.bytes = std::move(bytes);
    return lines;
}

QByteArray joinLines(const QByteArrayList &lines)
{
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QByteArray &line : lines) {
        bytes += line;
        bytes += Layout::LineEnd;
    }
    return bytes;
}
