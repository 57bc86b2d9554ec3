#pragma once

#include "formats/common/importresult.h"
#include "model/answerkey.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <ostream>

// Imports written as short lines, so a table of cases states what the author would see:
// "Текст | +верный | -неверный" for a question, "7: причина" for a problem.

inline QString questionSummary(const TQuestion &q)
{
    QString line = q.QText;
    line.replace(QLatin1String("\r\n"), QLatin1String("/"));
    for (int k = 1; k <= q.ACount; ++k)
        line += QLatin1String(isMarkedCorrect(q.ARight, k) ? " | +" : " | -") + q.Answers[k - 1];
    return line;
}

inline QStringList questionSummaries(const ImportResult &result)
{
    QStringList lines;
    for (const ImportedQuestion &imported : result.questions)
        lines.append(questionSummary(imported.question));
    return lines;
}

inline QStringList problemSummaries(const ImportResult &result)
{
    QStringList lines;
    for (const ImportProblem &problem : result.problems)
        lines.append(QString::number(problem.line) + QLatin1String(": ") + problem.reason);
    return lines;
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QLatin1String("\n ")).toStdString() << ']';
}

// Names a table's cases after their name field.
struct CaseName
{
    template <class Case> std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

// A reader's table row: the file's text, and the questions, problems and notes it gives.
struct ReadCase
{
    const char *name;
    const char16_t *text;
    QStringList questions;
    QStringList problems;
    QStringList notes = {};

    friend void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }
};

inline void expectRead(const ImportResult &result, const ReadCase &expected)
{
    EXPECT_EQ(questionSummaries(result), expected.questions);
    EXPECT_EQ(problemSummaries(result), expected.problems);
    EXPECT_EQ(result.notes, expected.notes);
}

class ReadTest : public testing::TestWithParam<ReadCase>
{
protected:
    QString text() const { return QString::fromUtf16(GetParam().text); }
};
