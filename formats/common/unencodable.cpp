#include "formats/common/unencodable.h"

#include "testfile/unencodable.h"

namespace {

void check(ImportResult &result, const QString &text, const QString &where)
{
    if (!fitsTestFile(text))
        result.notes.append(unencodableMessage(text, where));
}

} // namespace

void noteUnencodableCharacters(ImportResult &result)
{
    for (std::size_t i = 0; i < result.questions.size(); ++i) {
        const TQuestion &q = result.questions[i].question;
        const QString question = QStringLiteral("вопрос %1, ").arg(i + 1);
        check(result, q.QText, question + QStringLiteral("текст"));
        for (qint32 k = 1; k <= q.ACount && k <= MaxAnswers; ++k)
            check(result, q.Answers[std::size_t(k) - 1],
                  question + QStringLiteral("ответ %1").arg(k));
    }
}
