#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The lines of an opened test file as places in its bytes, which are kept once, as read. A
// scrambled file's bytes stay scrambled here: each line is unscrambled as it is decoded.
struct FileLines
{
    struct Span
    {
        qsizetype start = 0;
        qsizetype size = 0;
    };

    QByteArray bytes;
    QList<Span> spans;
    bool scrambled = false;

    qsizetype size() const { return spans.size(); }
    bool isEmpty() const { return spans.isEmpty(); }
    void clear() { *this = FileLines(); }

    // Line i as it stands in the bytes, still scrambled when the file is.
    QByteArrayView stored(qsizetype i) const
    {
        return QByteArrayView(bytes).sliced(spans[i].start, spans[i].size);
    }
};
