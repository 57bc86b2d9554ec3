#pragma once

#include "attempt/attempt.h"
#include "model/test.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

inline constexpr char AttemptFormat[] = "quorvex-attempt-1";

// The file's bytes: UTF-8 JSON, signed with password when the test has one.
QByteArray attemptJson(const Attempt &attempt, const QString &password);

// What reading an attempt file gave: the attempt, or the reason it was refused, in Russian, for
// the results window to show beside the file's name.
struct AttemptReading
{
    std::optional<Attempt> attempt;
    QString refusal;
    // Everything but the signature as compact JSON, keys sorted: the bytes the signature is of,
    // whatever the file's layout.
    QByteArray signedBytes;
    QString signature; // empty when the file has none
};

// Checks the form of the file alone: every field present with its type, answers within 1 to 6,
// positions and questions not repeated, counts that agree with the questions.
AttemptReading readAttempt(QByteArrayView bytes);

// Why attempt cannot be an attempt at test (a question or an answer the test lacks); empty when
// it can. The attempt may still be at another version of the test: compare test.sha256.
QString refusalAgainst(const Attempt &attempt, const TTest &test);
