#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

// One student's answer to one question, under the question's number in the test file.
struct ClassAnswer
{
    qint32 number = 0;
    quint8 chosen = 0; // bit k - 1 is set when answer k was marked
    bool right = false;
    qint32 seconds = 0;
};

// What the figures need of one attempt file: who, when, how it ended and what was answered.
struct ClassAttempt
{
    enum class State { InProgress, Finished, Interrupted };

    QString file; // the attempt file's name, so the teacher can find it
    QString surname;
    QString name;
    QString className;
    QDateTime started;
    QDateTime finished; // invalid unless finished
    State state = State::InProgress;
    std::vector<ClassAnswer> questions;
    // False when the file's signature does not match what it holds: it was edited afterwards.
    bool signatureMatches = true;

    qint32 correctCount() const;
    qint64 secondsTaken() const;
};
