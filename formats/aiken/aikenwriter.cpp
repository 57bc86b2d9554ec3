#include "formats/aiken/aikenwriter.h"

#include "model/answerkey.h"

namespace {

QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

} // namespace

AikenOutput aikenBytes(const TTest &test)
{
    AikenOutput output;
    QString out;
    for (std::size_t i = 0; i < test.Questions.size(); ++i) {
        const TQuestion &q = test.Questions[i];
        const qint32 n = qint32(i) + 1;
        const int count = std::clamp(q.ACount, 0, qint32(MaxAnswers));
        QList<int> correct;
        for (int k = 1; k <= count; ++k) {
            if (isMarkedCorrect(q.ARight, k))
                correct.append(k);
        }
        if (correct.size() != 1) {
            output.skipped.append(QStringLiteral("Вопрос %1 не записан: верных ответов у него %2, "
                                                 "а в формате Aiken верный ответ ровно один")
                                      .arg(n)
                                      .arg(correct.size()));
            continue;
        }
        out += oneLine(q.QText) + u'\n';
        for (int k = 1; k <= count; ++k)
            out += QChar(u'A' + k - 1) + QLatin1String(") ") + oneLine(q.Answers[k - 1]) + u'\n';
        out +=
            QLatin1String("ANSWER: ") + QChar(u'A' + correct.front() - 1) + QLatin1String("\n\n");
    }
    output.bytes = out.toUtf8();
    return output;
}
