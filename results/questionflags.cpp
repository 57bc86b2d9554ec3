/*
 * Compares a question's figures with fixed limits and returns a flag, with its sentence, for each
 * one crossed. The checks are independent, so one question can collect several flags, and the
 * answer checks can add one per answer. The checks run in the order the flags are listed.
 */
#include "results/questionflags.h"

#include "results/figuretext.h"

#include <algorithm>
#include <limits>

namespace {

using Kind = QuestionFlag::Kind;

// The least chosen right answer: a wrong one chosen more often pulls the class away from it.
qint32 fewestChoicesOfARightAnswer(const QuestionFigures &figures)
{
    // With no right answer among the responses this maximum stays, and no count can exceed it, so
    // no wrong answer is flagged as preferred.
    qint32 fewest = std::numeric_limits<qint32>::max();
    for (const AnswerCount &answer : figures.responses) {
        if (answer.correct)
            fewest = std::min(fewest, answer.count);
    }
    return fewest;
}

} // namespace

std::vector<QuestionFlag> questionFlags(const QuestionFigures &figures)
{
    std::vector<QuestionFlag> flags;
    // The limits are strict: a facility of exactly 0.30 or 0.90 raises no flag.
    if (figures.facility < HardFacility) {
        flags.push_back(
            {Kind::TooHard, QStringLiteral("Трудный вопрос: верно ответили %1 (меньше %2)")
                                .arg(percentText(figures.facility), percentText(HardFacility))});
    }
    if (figures.facility > EasyFacility) {
        flags.push_back(
            {Kind::TooEasy, QStringLiteral("Лёгкий вопрос: верно ответили %1 (больше %2)")
                                .arg(percentText(figures.facility), percentText(EasyFacility))});
    }
    // A discrimination that could not be computed raises no flag; a negative one does.
    if (figures.discrimination && *figures.discrimination < LowDiscrimination) {
        flags.push_back(
            {Kind::LowDiscrimination,
             QStringLiteral("Плохо отличает сильных от слабых: дискриминация %1 (меньше %2)")
                 .arg(decimalText(figures.discrimination), decimalText(LowDiscrimination, 1))});
    }
    const qint32 fewestRight = fewestChoicesOfARightAnswer(figures);
    for (const AnswerCount &answer : figures.responses) {
        // If right answers 1 and 3 were chosen 12 and 5 times, a wrong answer chosen 7 times is
        // flagged and one chosen 5 times is not.
        if (!answer.correct && answer.count > fewestRight) {
            flags.push_back({Kind::WrongAnswerPreferred,
                             QStringLiteral("Неверный ответ %1 выбирают чаще верного (%2)")
                                 .arg(answer.answer)
                                 .arg(percentText(answer.share))});
        }
    }
    // A loop of its own keeps these flags after all the preferred ones. Right answers that nobody
    // chose are flagged too.
    for (const AnswerCount &answer : figures.responses) {
        if (answer.count == 0) {
            flags.push_back({Kind::AnswerNeverChosen,
                             QStringLiteral("Ответ %1 никто не выбрал").arg(answer.answer)});
        }
    }
    return flags;
}
