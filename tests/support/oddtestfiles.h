#pragma once

#include "testfile/scrambler.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

// Test files no author would write. The window test checks that each is answered with one of
// the program's messages within bounded memory; the window benchmark how soon.

inline QByteArray oddTestHeader(const QByteArray &qcnt)
{
    return "[test]\r\nname=N\r\ndisc=\r\npass=\r\ndesc=\r\nbyor=0\r\nqcnt=" + qcnt +
           "\r\nmax2=1\r\nmax3=2\r\nmax4=3\r\nres2=a\r\nres3=b\r\nres4=c\r\nres5=d\r\n";
}

inline QByteArray oddQuestion(const QByteArray &acount, const QByteArray &text = "q")
{
    return "[q1]\r\nindex_=1\r\nacount=" + acount + "\r\narigth=1;\r\ntime__=60\r\nimage_=0\r\n" +
           "qtext_=" + text + "\r\nans1=a\r\nans2=b\r\n";
}

inline QByteArray scrambled(const QByteArray &bytes, int times)
{
    QByteArrayList lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    for (int i = 0; i < times; ++i)
        scrambleLines(lines);
    return lines.join("\r\n") + "\r\n";
}

// An answer count of -7 keeps every question on the same block, so all 200 read its question
// text of textSize characters.
inline QByteArray blockReadByEveryQuestion(qsizetype textSize)
{
    return oddTestHeader("200") + oddQuestion("-7", QByteArray(textSize, 'x'));
}

// The rows bytes and messages: the messages shown on opening and editing, or {"*"} for exactly
// one message, whatever it says.
inline void addOddTestFileRows()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("100 MB of one line")
        << QByteArray(100 * 1024 * 1024, 'x') << QStringList{"List index out of bounds (1)"};
    QByteArray shortLines = oddTestHeader("200");
    shortLines.reserve(shortLines.size() + 5'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        shortLines += "[q]\r\n";
    QTest::newRow("a million short lines")
        << shortLines << QStringList{"'[q]' is not a valid integer value."};
    QByteArray sevens = oddTestHeader("200");
    for (int i = 0; i < 1'000'000; ++i)
        sevens += "7\r\n";
    QTest::newRow("a million numbers") << sevens << QStringList{};
    QTest::newRow("qcnt above 2^31-1") << oddTestHeader("2147483648") + oddQuestion("2")
                                       << QStringList{"'2147483648' is not a valid integer value."};
    QTest::newRow("qcnt 2^31-1") << oddTestHeader("2147483647") + oddQuestion("2")
                                 << QStringList{"List index out of bounds (24)"};
    QTest::newRow("qcnt -2^31") << oddTestHeader("-2147483648") + oddQuestion("2") << QStringList{};
    QTest::newRow("acount 2^31-1") << oddTestHeader("1") + oddQuestion("2147483647")
                                   << QStringList{"List index out of bounds (23)"};
    QTest::newRow("acount -2^31") << oddTestHeader("2") + oddQuestion("-2147483648")
                                  << QStringList{"List index out of bounds (-2147483626)"};

    QByteArray garbage(8 * 1024 * 1024, '\0');
    QRandomGenerator random(20261221);
    for (char &byte : garbage)
        byte = char(random.bounded(1, 256));
    garbage.prepend(QByteArray("[test]\r\nname=") + QByteArray(1, '\0'));
    QTest::newRow("binary garbage after a NUL")
        << garbage << QStringList{"List index out of bounds (2)"};
    QByteArray garbageOnly = garbage.mid(14);
    garbageOnly.replace('\0', '\x01');
    for (int i = 0; i < 1000; ++i)
        garbageOnly[random.bounded(garbageOnly.size())] = '\0';
    QTest::newRow("NUL bytes inside garbage") << garbageOnly << QStringList{"*"};

    QTest::newRow("scrambled twice")
        << scrambled(oddTestHeader("1") + oddQuestion("2"), 2) << QStringList{"*"};
    // 200 readings of it would be 200 MB of text.
    QTest::newRow("a megabyte line read by every question")
        << blockReadByEveryQuestion(1024 * 1024) << QStringList{"*"};
}

// As much as the reader lets such a test hold.
inline void addBlockReadByEveryQuestionRows()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray plain = blockReadByEveryQuestion(80 * 1024);
    QTest::newRow("plain") << plain;
    QTest::newRow("scrambled") << scrambled(plain, 1);
}
