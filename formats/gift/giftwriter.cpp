#include "formats/gift/giftwriter.h"

#include "formats/gift/giftescape.h"
#include "model/answerkey.h"

#include <array>

namespace {

// 100 / k for k correct answers, as Moodle lists its weights; it refuses any other value.
QString correctWeight(int correctCount)
{
    static const std::array<const char *, MaxAnswers> weights = {"100", "50", "33.33333",
                                                                 "25",  "20", "16.66667"};
    return QString::fromLatin1(weights[std::size_t(correctCount) - 1]);
}

void appendQuestion(QString &out, const TQuestion &q, qint32 n)
{
    const int count = std::clamp(q.ACount, 0, qint32(MaxAnswers));
    int correctCount = 0;
    for (int k = 1; k <= count; ++k)
        correctCount += isMarkedCorrect(q.ARight, k) ? 1 : 0;

    out += QStringLiteral("::Вопрос %1::").arg(n) + escapeGift(q.QText) + QLatin1String(" {\n");
    for (int k = 1; k <= count; ++k) {
        const bool correct = isMarkedCorrect(q.ARight, k);
        if (correctCount == 1)
            out += correct ? u'=' : u'~';
        else if (correct)
            out += QLatin1String("~%") + correctWeight(correctCount) + u'%';
        else
            out += u'~';
        out += escapeGift(q.Answers[std::size_t(k) - 1]) + u'\n';
    }
    out += QLatin1String("}\n\n");
}

} // namespace

QByteArray giftBytes(const TTest &test)
{
    QString out;
    for (std::size_t i = 0; i < test.Questions.size(); ++i)
        appendQuestion(out, test.Questions[i], qint32(i) + 1);
    return out.toUtf8();
}
