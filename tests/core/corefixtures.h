#pragma once

#include "qtprinters.h"
#include "test.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <ostream>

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
    return QStringLiteral(QUORVEX_TEST_DATA "/") + name;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A fresh test as the main window makes it, with count default questions.
inline TTest freshTest(qint32 count, const QString &path)
{
    TTest test;
    test.TestName = QStringLiteral("Новый тест");
    test.QCount = count;
    test.Max2 = 1;
    test.Max3 = 3;
    test.Max4 = 5;
    test.Res2 = QStringLiteral("Неудовлетворительно");
    test.Res3 = QStringLiteral("Удовлетворительно");
    test.Res4 = QStringLiteral("Хорошо");
    test.Res5 = QStringLiteral("Отлично");
    test.TestPath = path;
    test.allocateQuestions();
    for (qint32 n = 1; n <= count; ++n)
        test.question(n) = defaultQuestion(n);
    return test;
}

// What a question holds once read back: the answers beyond its count are not in the file.
inline TQuestion readBack(TQuestion q)
{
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
