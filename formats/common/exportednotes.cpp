/*
 * Words the notes for questions that an export leaves out or writes without their picture.
 */
#include "formats/common/exportednotes.h"

QString noCorrectAnswerNote(qint32 n)
{
    return QStringLiteral("Вопрос %1 не записан: ни один ответ не отмечен верным").arg(n);
}

QStringList picturesLeftBehind(const TTest &test, const QuestionPictures &pictures,
                               const QString &formatName)
{
    QStringList notes;
    for (std::size_t i = 0; i < test.Questions.size(); ++i) {
        // Either sign is enough: the test's own flag, or a picture held under the question's
        // number, counted from 1.
        const bool picture = test.Questions[i].HasImage || pictures.has(qint32(i) + 1);
        if (picture) {
            notes.append(QStringLiteral("Вопрос %1 записан без рисунка: в формате %2 рисунков нет")
                             .arg(i + 1)
                             .arg(formatName));
        }
    }
    return notes;
}
