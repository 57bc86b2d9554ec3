#pragma once

#include "model/question.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// What reading a foreign question file gives: the questions taken, in order, and every word the
// author must hear about the rest. Nothing is ever dropped without a line here.

struct ImportedQuestion
{
    TQuestion question;            // Index, ACount, ARight, QText (CR LF breaks), Answers
    std::optional<qint32> seconds; // from the file (a "quorvex-seconds-N" tag); else the default
    QImage picture;                // the question's first picture, null when it has none
    qint64 line = 0;               // where the question starts in the file, from 1
};

struct ImportProblem
{
    qint64 line = 0; // from 1
    QString reason;  // in Russian, a sentence without its full stop
};

struct ImportResult
{
    QString category; // the first category named in the file, if any
    std::vector<ImportedQuestion> questions;
    std::vector<ImportProblem> problems; // questions that were not taken, and why
    QStringList notes;                   // what was taken with a change (feedback dropped, …)
    qint64 questionsLeftOver = 0;        // taken questions past the 200 a test can hold
    // A file of nothing but broken questions would otherwise grow the list without end.
    qint64 problemsLeftOver = 0;   // problems past the ones listed
    QString encoding;              // what the text was read as: "UTF-8", "Windows-1251"…
    bool encodingConfident = true; // false when the bytes could as well be in another code
    QString format;                // the format it was read in: "GIFT", "Aiken"…
};

// The same file read again in another encoding, when the author does not trust the guess.
using ImportReread = std::function<ImportResult(const QString &encoding)>;
