/*
 * Turns the mismatch flag of a group and that of a single attempt into Russian warning texts, each
 * empty while its flag is true.
 */
#include "results/resultsgroup.h"

QString groupWarning(const ResultsGroup &group)
{
    if (group.testMatches)
        return {};
    return QStringLiteral("Файл теста «%1» отличается от того, с которым проходили тест: "
                          "вопросы или верные ответы могли измениться")
        .arg(group.testFile);
}

QString attemptWarning(const ClassAttempt &attempt)
{
    if (attempt.signatureMatches)
        return {};
    return QStringLiteral("Подпись не совпадает: файл попытки изменён после теста");
}
