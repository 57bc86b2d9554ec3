#pragma once

#include "formats/common/importresult.h"
#include "model/answerkey.h"
#include "model/test.h"

// What every reader's result keeps, whatever bytes it was given: each taken question fits a test
// (2 to 6 answers, at least one correct, none past its answer count, answers on one line), the
// questions are numbered by place and no more than a test holds, and every problem has its line.
// A broken rule stops the program, so the fuzzer keeps the input.
inline void checkImportInvariants(const ImportResult &result)
{
    const auto require = [](bool rule) {
        if (!rule)
            __builtin_trap();
    };
    require(result.questions.size() <= std::size_t(MaxQuestionCount));
    require(result.questionsLeftOver == 0 ||
            result.questions.size() == std::size_t(MaxQuestionCount));
    for (std::size_t i = 0; i < result.questions.size(); ++i) {
        const TQuestion &q = result.questions[i].question;
        require(q.Index == qint32(i) + 1);
        require(q.ACount >= MinAnswerCount && q.ACount <= MaxAnswers);
        require(!q.ARight.isEmpty() && !isMarkedCorrect(q.ARight, q.ACount + 1));
        require(result.questions[i].line >= 1);
        for (int k = 0; k < MaxAnswers; ++k) {
            require(!q.Answers[k].contains(u'\n') && !q.Answers[k].contains(u'\r'));
            require(k < q.ACount || q.Answers[k].isEmpty());
        }
    }
    for (const ImportProblem &problem : result.problems)
        require(problem.line >= 1 && !problem.reason.isEmpty());
}
