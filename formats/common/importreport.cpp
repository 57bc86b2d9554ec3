/*
 * Puts an import result into Russian sentences for the author, with doubt about the encoding ahead
 * of everything else. Each part adds lines only when it has something to tell, so an import
 * without remarks gives an empty list.
 */
#include "formats/common/importreport.h"

#include "formats/common/foreigntext.h"
#include "model/test.h"

QStringList importReport(const ImportResult &result)
{
    QStringList lines;
    if (!result.encodingConfident) {
        lines.append(QStringLiteral("Кодировка угадана неуверенно: файл прочитан как %1; если "
                                    "текст искажён, выберите другую (%2).")
                         .arg(result.encoding, foreignEncodings().join(QLatin1String(", "))));
    }
    for (const ImportProblem &problem : result.problems) {
        // The reason is filled in last, so a "%1" inside it is not taken for a place to fill.
        lines.append(QStringLiteral("Строка %1: вопрос не взят — %2.")
                         .arg(problem.line)
                         .arg(problem.reason));
    }
    if (result.problemsLeftOver > 0) {
        lines.append(QStringLiteral("И ещё вопросов не взято: %1.").arg(result.problemsLeftOver));
    }
    // Notes are stored without a full stop, like the reasons, and get it here.
    for (const QString &note : result.notes)
        lines.append(note + u'.');
    if (result.questionsLeftOver > 0) {
        lines.append(QStringLiteral("Взяты первые %1 вопросов: больше в тесте не помещается; "
                                    "не взято ещё %2.")
                         .arg(MaxQuestionCount)
                         .arg(result.questionsLeftOver));
    }
    return lines;
}
