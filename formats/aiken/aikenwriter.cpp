/*
 * Writes each question as one line of text, its lettered choices, an ANSWER line and a blank line.
 * A question that Aiken cannot express is left out with a sentence giving the reason, and the rest
 * are still written.
 */
#include "formats/aiken/aikenwriter.h"

#include "formats/common/questionformat.h"
#include "model/answerkey.h"
#include "model/linebreaks.h"

#include <QRegularExpression>

namespace {

// A question line that a reader would take for a choice or the answer line, or miss entirely,
// or that would make the file read as XML.
bool readsAsQuestionLine(const QString &line)
{
    // Matches "A) …" or "B. …", "ANSWER:" with look-alikes in either alphabet, and the empty line;
    // "A dog" passes.
    static const QRegularExpression notAQuestion(
        QStringLiteral(R"(^([A-ZАВСЕНКМОРТХ][.)]|[AА]NSW[EЕ]R:|$))"));
    return !notAQuestion.match(line).hasMatch() && !startsLikeXml(line);
}

} // namespace

ExportedQuestions aikenBytes(const TTest &test)
{
    ExportedQuestions output;
    QString out;
    for (std::size_t i = 0; i < test.Questions.size(); ++i) {
        const TQuestion &q = test.Questions[i];
        // Numbers count from 1 over the whole test, so skipped questions do not shift them.
        const qint32 n = qint32(i) + 1;
        const int count = answersInUse(q);
        const QList<int> correct = correctAnswers(q);
        if (correct.size() != 1) {
            output.skipped.append(QStringLiteral("Вопрос %1 не записан: верных ответов у него %2, "
                                                 "а в формате Aiken верный ответ ровно один")
                                      .arg(n)
                                      .arg(correct.size()));
            continue;
        }
        // Folded and trimmed before the check, so what is tested is exactly the line written.
        const QString line = oneLineText(q.QText).trimmed();
        if (!readsAsQuestionLine(line)) {
            output.skipped.append(QStringLiteral("Вопрос %1 не записан: его текст «%2» в формате "
                                                 "Aiken прочтётся не как вопрос")
                                      .arg(n)
                                      .arg(line.left(20)));
            continue;
        }
        out += line + u'\n';
        for (int k = 1; k <= count; ++k)
            out +=
                QChar(u'A' + k - 1) + QLatin1String(") ") + oneLineText(q.Answers[k - 1]) + u'\n';
        // Correct answers are numbered from 1: answer 2 gives 'A' + 2 - 1, which is B, matching
        // the letters above.
        out +=
            QLatin1String("ANSWER: ") + QChar(u'A' + correct.front() - 1) + QLatin1String("\n\n");
    }
    output.bytes = out.toUtf8();
    return output;
}
