#include "formats/gift/giftwriter.h"

#include "formats/gift/gifttext.h"
#include "model/answerkey.h"

#include <array>

namespace {

// 100 / k for k answers, as Moodle lists its weights; it refuses any other value.
QString shareOf(int count)
{
    static const std::array<const char *, MaxAnswers> weights = {"100", "50", "33.33333",
                                                                 "25",  "20", "16.66667"};
    return QString::fromLatin1(weights[std::size_t(count) - 1]);
}

// With several correct answers the wrong ones take away what the right ones give, so that
// ticking every answer earns nothing, as in the Moodle XML export.
QString answerPrefix(bool correct, int correctAnswers, int wrongCount)
{
    if (correctAnswers == 1)
        return correct ? QStringLiteral("=") : QStringLiteral("~");
    if (correct)
        return QLatin1String("~%") + shareOf(correctAnswers) + u'%';
    return QLatin1String("~%-") + shareOf(wrongCount) + u'%';
}

void appendQuestion(QString &out, const TQuestion &q, int count, int correctAnswers, qint32 n)
{
    out +=
        QStringLiteral("::Вопрос %1::").arg(n) + giftQuestionHtml(q.QText) + QLatin1String(" {\n");
    for (int k = 1; k <= count; ++k) {
        out += answerPrefix(isMarkedCorrect(q.ARight, k), correctAnswers, count - correctAnswers);
        out += giftAnswerHtml(q.Answers[std::size_t(k) - 1]) + u'\n';
    }
    out += QLatin1String("}\n\n");
}

} // namespace

ExportedQuestions giftBytes(const TTest &test)
{
    ExportedQuestions exported;
    QString out;
    for (std::size_t i = 0; i < test.Questions.size(); ++i) {
        const TQuestion &q = test.Questions[i];
        const qint32 n = qint32(i) + 1;
        const int correct = correctCount(q);
        if (correct == 0) {
            exported.skipped.append(noCorrectAnswerNote(n));
            continue;
        }
        appendQuestion(out, q, answersInUse(q), correct, n);
    }
    exported.bytes = out.toUtf8();
    return exported;
}
