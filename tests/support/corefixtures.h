/*
 * Gives tests of the model shared helpers: PrintTo lets GoogleTest show a TQuestion field by
 * field, readBack gives the question to expect after a trip through a file, and EXPECT_APP_ERROR
 * checks the message of a thrown AppError. The macro evaluates the expected text before the
 * statement and lets other exceptions through to the test.
 */
#pragma once

#include "model/test.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TQuestion.
inline void PrintTo(const TQuestion &q, std::ostream *os)
{
    *os << "{Index " << q.Index << ", ACount " << q.ACount << ", ARight " << q.ARight.toStdString()
        << ", QText " << q.QText.toStdString() << ", Answers";
    for (const QString &answer : q.Answers)
        *os << " [" << answer.toStdString() << ']';
    *os << ", HasImage " << q.HasImage << ", Time " << q.Time << '}';
}

// What a question holds once read back: the answers beyond its count are not in the file.
inline TQuestion readBack(TQuestion q)
{
    // With ACount 2 the clearing starts at Answers[2]. A negative count is taken as 0 and clears
    // them all; a count of MaxAnswers or more clears none.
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
