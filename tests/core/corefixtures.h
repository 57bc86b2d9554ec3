/*
 * Helpers shared by the tests for finding, reading, writing and hashing files, for printing
 * questions, and for expecting an error with an exact text. The file helpers report trouble
 * through their return value and not as a test failure, so the calling test has to check it.
 */
#pragma once

#include "qtprinters.h"
#include "test.h"
#include "testbuilders.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this overload through the argument's type and uses it when a comparison fails;
// otherwise a question could be shown as raw bytes.
inline void PrintTo(const TQuestion &q, std::ostream *os)
{
    *os << "{Index " << q.Index << ", ACount " << q.ACount << ", ARight " << q.ARight.toStdString()
        << ", QText " << q.QText.toStdString() << ", Answers";
    for (const QString &answer : q.Answers)
        *os << " [" << answer.toStdString() << ']';
    *os << ", HasImage " << q.HasImage << ", Time " << q.Time << '}';
}

inline QString testDataPath(const QString &name)
{
    // The macro has to be a string literal, since it is joined with "/" at compile time.
    return QStringLiteral(QUORVEX_TEST_DATA "/") + name;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An empty result stands for an empty file as well as for one that could not be opened; the
    // caller cannot tell them apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening for writing empties an existing file but creates no folders. A write that stores
    // fewer bytes than given also returns false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// What a question holds once read back: the answers beyond its count are not in the file.
inline TQuestion readBack(TQuestion q)
{
    // With ACount 4 the clearing starts at answer 5, which is Answers[4]. A negative count is
    // treated as 0, so the index never falls below 0 and all answers are cleared.
    for (qint32 k = std::max(q.ACount, 0) + 1; k <= MaxAnswers; ++k)
        q.Answers[k - 1].clear();
    return q;
}

// Expects statement to throw AppError with exactly the expected text.
#define EXPECT_APP_ERROR(statement, expectedText)                                                  \
    do {                                                                                           \
        const QString expected_ = (expectedText);                                                  \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << "no error thrown; expected: " << expected_.toStdString();             \
        } catch (const AppError &error_) {                                                         \
            EXPECT_EQ(error_.message(), expected_);                                                \
        }                                                                                          \
    } while (false)
