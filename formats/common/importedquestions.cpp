/*
 * Splits an import result into two parallel vectors, questions and pictures, in the result's
 * order, so the same index means the same question in both.
 */
#include "formats/common/importedquestions.h"

std::vector<TQuestion> importedQuestions(const ImportResult &result, qint32 defaultSeconds)
{
    std::vector<TQuestion> questions;
    questions.reserve(result.questions.size());
    for (const ImportedQuestion &imported : result.questions) {
        TQuestion q = imported.question;
        // The size before the push is the place: the first question finds 0 and gets 1.
        q.Index = qint32(questions.size()) + 1;
        q.Time = imported.seconds.value_or(defaultSeconds);
        q.HasImage = !imported.picture.isNull();
        questions.push_back(std::move(q));
    }
    return questions;
}

std::vector<QImage> importedPictures(const ImportResult &result)
{
    std::vector<QImage> pictures;
    pictures.reserve(result.questions.size());
    for (const ImportedQuestion &imported : result.questions)
        pictures.push_back(imported.picture);
    return pictures;
}
