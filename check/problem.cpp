#include "check/problem.h"

#include <algorithm>
#include <tuple>

Severity severityOf(Rule rule)
{
    switch (rule) {
    case Rule::NoCorrectAnswer:
    case Rule::EmptyAnswer:
    case Rule::SameAnswerTwice:
    case Rule::Unencodable:
        return Severity::Error;
    // A rule added to the enum counts as a warning until it is listed above.
    default:
        return Severity::Warning;
    }
}

QString problemLine(const Problem &problem)
{
    if (problem.question == 0)
        return problem.text;
    return QStringLiteral("вопрос %1: %2").arg(problem.question).arg(problem.text);
}

void sortProblems(std::vector<Problem> &problems)
{
    // Error sorts first because Severity declares it before Warning. Problems equal in all three
    // keys, such as two unencodable header texts, keep the order they were added in.
    std::stable_sort(problems.begin(), problems.end(), [](const Problem &a, const Problem &b) {
        return std::tuple(a.severity(), a.question, a.answer) <
               std::tuple(b.severity(), b.question, b.answer);
    });
}
