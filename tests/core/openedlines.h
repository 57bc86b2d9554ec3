#pragma once

#include "testfile/filelines.h"
#include "testfile/scrambler.h"

#include <QByteArrayList>

#include <ostream>

// The opened lines as the reader sees them, unscrambled through the list form of the scrambler,
// which shares nothing with the unscrambling done while decoding.
inline QByteArrayList openedLines(const FileLines &lines)
{
    QByteArrayList list;
    for (qsizetype i = 0; i < lines.size(); ++i)
        list.append(lines.stored(i).toByteArray());
    if (lines.scrambled)
        DecryptLines(list);
    return list;
}

inline bool operator==(const FileLines &lines, const QByteArrayList &list)
{
    return openedLines(lines) == list;
}

inline void PrintTo(const FileLines &lines, std::ostream *os)
{
    *os << openedLines(lines).join("\\r\\n").toStdString();
}
