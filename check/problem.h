#pragma once

#include <QString>

#include <vector>

// What the check finds wrong with a test. Errors are what a class taking the test would stumble
// on; warnings are what is likely a slip.
enum class Rule {
    NoCorrectAnswer,
    EmptyAnswer,
    SameAnswerTwice,
    Unencodable,
    AllAnswersCorrect,
    SameQuestionTwice,
    NoTime,
    EmptyQuestionText,
    GradingBand,
    TickedPictureMissing,
    UnreadablePicture,
    UntickedPictureFile,
    OpenedScrambledSavedPlain,
};

enum class Severity { Error, Warning };

Severity severityOf(Rule rule);

struct Problem
{
    Rule rule;
    qint32 question = 0; // 0: the test's header or grading
    qint32 answer = 0;   // 0: no particular answer
    QString text;        // in the author's words, without the question's number

    Severity severity() const { return severityOf(rule); }
    bool operator==(const Problem &) const = default;
};

// "вопрос N: text", or the text alone for a problem of the whole test.
QString problemLine(const Problem &problem);

// Errors first, then warnings; each by question, then answer, the test's own first.
void sortProblems(std::vector<Problem> &problems);
