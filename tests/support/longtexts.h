#pragma once

#include "tests/support/oddtestfiles.h"

#include <QByteArray>
#include <QTest>

// Test files whose question text no author would type: a paragraph of almost a million
// characters, or a hundred long lines. The window test checks what the editor does with them,
// the window benchmark how soon it shows them.
inline QByteArray longTextTestFile(qint32 count, const QByteArray &acount, const QByteArray &text)
{
    return oddTestHeader(QByteArray::number(count)) + oddQuestion(acount, text);
}

// count questions, each of a text of textSize characters of words in both cases, its own by its
// number in front: a test of long texts that no two questions share.
inline QByteArray longQuestionsTestFile(qint32 count, qsizetype textSize)
{
    const QByteArray words = QByteArray("Word WORD word ").repeated(textSize / 15 + 1);
    QByteArray bytes = oddTestHeader(QByteArray::number(count));
    bytes.reserve(bytes.size() + count * (textSize + 100));
    for (qint32 n = 1; n <= count; ++n) {
        const QByteArray text = QByteArray::number(n) + ' ' + words;
        bytes += QByteArray(oddQuestion("2", text.first(textSize)))
                     .replace("[q1]\r\nindex_=1", "[q" + QByteArray::number(n) +
                                                      "]\r\nindex_=" + QByteArray::number(n));
    }
    return bytes;
}

// A question text of count words, a paragraph of millions of characters.
inline QByteArray manyWordsTestFile(qsizetype count)
{
    return longTextTestFile(1, "2", QByteArray("word ").repeated(count));
}

// The rows bytes, count (questions in the table), textLength (of question 1, stored whole) and
// shownCut (a paragraph is too long to edit, so the editor shows it cut).
inline void addLongTextRows()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint32>("count");
    QTest::addColumn<qsizetype>("textLength");
    QTest::addColumn<bool>("shownCut");
    const QByteArray paragraph(990'000, 'x');
    // The block never moves on, so every question reads the same long line; as long as the
    // reader lets such a test grow.
    QTest::newRow("count that never advances")
        << longTextTestFile(200, "-7", QByteArray(60'000, 'x')) << 200 << qsizetype(60'000) << true;
    QTest::newRow("one long paragraph")
        << longTextTestFile(1, "2", paragraph) << 1 << qsizetype(990'000) << true;
    QTest::newRow("many long lines")
        << longTextTestFile(1, "2", QByteArray("y").repeated(9'000).append("|||").repeated(110))
        << 1 << qsizetype(110 * 9'002) << false;
}
