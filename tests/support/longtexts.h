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
