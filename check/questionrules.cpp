/*
 * Checks one question by itself and folds texts for comparison. checkQuestion gathers problems in
 * one list: the text first, then the answers, the time and the picture. Answers are compared
 * through comparableText, which TestChecker also uses for its fingerprints, so a change to the
 * folding changes both which answers and which questions count as the same.
 */
#include "check/questionrules.h"

#include "model/answerkey.h"
#include "model/fieldplace.h"
#include "testfile/unencodable.h"

#include <algorithm>

namespace {

// Walks the answers in use once, comparing each with those before it, then judges the number of
// correct ones.
void checkAnswers(const TQuestion &q, qint32 n, std::vector<Problem> &problems)
{
    const int count = answersInUse(q);
    std::array<QString, MaxAnswers> seen;
    for (int k = 1; k <= count; ++k) {
        const QString &answer = q.Answers[std::size_t(k - 1)];
        // No continue here: an answer that cannot be encoded may also be reported as a repeat.
        if (!fitsTestFile(answer))
            problems.push_back(
                {Rule::Unencodable, n, k,
                 unencodableMessage(answer,
                                    FieldPlace{FieldPlace::Field::Answer, n, k}.describe())});
        // An empty answer is stored too, but never matches later, since only non-empty texts are
        // searched for.
        seen[std::size_t(k - 1)] = comparableText(answer);
        if (seen[std::size_t(k - 1)].isEmpty()) {
            problems.push_back({Rule::EmptyAnswer, n, k, QStringLiteral("ответ %1 пуст").arg(k)});
            continue;
        }
        // The search ends before answer k itself and finds the earliest match. With "Да", "Нет", "
        // да", k = 3 stops at index 0, so j = 1 and answer 3 is said to repeat answer 1.
        const auto first =
            std::find(seen.begin(), seen.begin() + (k - 1), seen[std::size_t(k - 1)]);
        if (first != seen.begin() + (k - 1)) {
            const auto j = qint32(first - seen.begin()) + 1;
            problems.push_back({Rule::SameAnswerTwice, n, k,
                                QStringLiteral("ответ %1 повторяет ответ %2").arg(k).arg(j)});
        }
    }
    const int correct = correctCount(q);
    // Zero is tested first, so if both counts are 0 only the missing correct answer is reported.
    if (correct == 0)
        problems.push_back(
            {Rule::NoCorrectAnswer, n, 0, QStringLiteral("не отмечен ни один верный ответ")});
    else if (correct == count)
        problems.push_back(
            {Rule::AllAnswersCorrect, n, 0, QStringLiteral("все ответы отмечены верными")});
}

// Reports at most one problem. A file's unreadability matters only when the picture is ticked; an
// unticked file is reported just for being there.
void checkPicture(const TQuestion &q, qint32 n, const PictureFile &picture,
                  std::vector<Problem> &problems)
{
    if (q.HasImage && !picture.exists)
        problems.push_back({Rule::TickedPictureMissing, n, 0,
                            QStringLiteral("отмечено «Наличие рисунка», но файла bitmap%1.bmp "
                                           "рядом с тестом нет")
                                .arg(n)});
    else if (q.HasImage && !picture.unreadable.isEmpty())
        problems.push_back({Rule::UnreadablePicture, n, 0,
                            QStringLiteral("отмечено «Наличие рисунка», но файл bitmap%1.bmp "
                                           "не читается как рисунок: %2")
                                .arg(n)
                                .arg(picture.unreadable)});
    else if (!q.HasImage && picture.exists)
        problems.push_back({Rule::UntickedPictureFile, n, 0,
                            QStringLiteral("рядом с тестом лежит рисунок bitmap%1.bmp, но "
                                           "«Наличие рисунка» не отмечено")
                                .arg(n)});
}

// Latin and Russian capitals fold by a fixed step, the small letters stay: most texts hold
// nothing else, and folding them here is several times quicker than Qt's look-up of every
// character. A text with any other character is folded by Qt (the letters folded so far fold to
// themselves), so the result is always Qt's.
QString caseFolded(QString text)
{
    // text is the function's own copy, and data() detaches it, so folding in place leaves the
    // caller's string alone.
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *const end = begin + text.size();
    for (char16_t *c = begin; c != end; ++c) {
        // Capital А, 0x410, becomes 0x430 by adding 0x20; Ё, 0x401, lies outside that run and is
        // mapped to 0x451 separately.
        const char16_t u = *c;
        if (u < 0x80) {
            if (u >= u'A' && u <= u'Z')
                *c = char16_t(u + 0x20);
        } else if (u >= 0x410 && u <= 0x42F) {
            *c = char16_t(u + 0x20);
        } else if (u == 0x401) {
            *c = 0x451;
        } else if (!(u >= 0x430 && u <= 0x44F) && u != 0x451) {
            return text.toCaseFolded();
        }
    }
    return text;
}

} // namespace

QString comparableText(const QString &text)
{
    // Only the ends are trimmed; differing spaces inside a text still make it different.
    return caseFolded(text.trimmed());
}

std::vector<Problem> checkQuestion(const TQuestion &q, qint32 n, const PictureFile &picture)
{
    std::vector<Problem> problems;
    // A blank text gets this problem alone, without the encoding check.
    if (q.QText.trimmed().isEmpty())
        problems.push_back({Rule::EmptyQuestionText, n, 0, QStringLiteral("текст вопроса пуст")});
    else if (!fitsTestFile(q.QText))
        problems.push_back(
            {Rule::Unencodable, n, 0,
             unencodableMessage(q.QText,
                                FieldPlace{FieldPlace::Field::QuestionText, n}.describe())});
    checkAnswers(q, n, problems);
    if (q.Time == 0)
        problems.push_back({Rule::NoTime, n, 0, QStringLiteral("на ответ дано 0 секунд")});
    checkPicture(q, n, picture, problems);
    // The list is in order of checking; TestChecker::problemsOf sorts it for the report.
    return problems;
}
