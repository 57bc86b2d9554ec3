/*
 * Copies the test and shortens over-long texts in the copy, summing what is left, so the overall
 * limit is checked against what would go on paper. A cut only adds a sentence to problems and the
 * work goes on; too large a sum throws, and the sentences gathered by then stay in the caller's
 * list.
 */
#include "paper/printedtexts.h"

#include "model/apperror.h"
#include "model/fieldplace.h"

#include <QLocale>

namespace {

QString counted(qsizetype number)
{
    return QLocale(QLocale::Russian).toString(qint64(number));
}

// Answers the characters that print of text.
qsizetype cut(QString &text, const FieldPlace &place, QStringList &problems)
{
    if (text.size() <= LongestPrintedText)
        return text.size();
    // describe() has to give a non-empty text here, since its first letter is replaced by a
    // capital.
    QString where = place.describe();
    where[0] = where[0].toUpper();
    // Built before the cut, while text.size() is still the original length.
    problems << QStringLiteral("%1: напечатаны только первые %2 знаков из %3 — более длинный "
                               "текст бумажный тест не печатает")
                    .arg(where, counted(LongestPrintedText), counted(text.size()));
    // Half a surrogate pair would print as a box.
    const qsizetype kept =
        LongestPrintedText - (text.at(LongestPrintedText - 1).isHighSurrogate() ? 1 : 0);
    text = text.first(kept) + QChar(0x2026);
    return text.size();
}

AppError tooMuchToPrint(qsizetype letters)
{
    return AppError(
               AppError::Kind::BadFormat,
               QStringLiteral("Тест слишком велик для печати: его тексты дают %1 знаков на "
                              "бумаге (текст длиннее %2 знаков считается за %2), а бумажный "
                              "тест печатает не больше %3")
                   .arg(counted(letters), counted(LongestPrintedText), counted(MostPrintedLetters)))
        .withCause(QStringLiteral("Сократите тексты вопросов и ответов или разделите тест на "
                                  "несколько"));
}

} // namespace

TTest withPrintedTexts(const TTest &test, QStringList &problems)
{
    using Field = FieldPlace::Field;
    TTest printed = test;
    qsizetype letters = cut(printed.TestName, {Field::TestName}, problems) +
                        cut(printed.TestDisc, {Field::Discipline}, problems);
    for (qint32 n = 1; n <= qint32(printed.Questions.size()); ++n) {
        TQuestion &q = printed.question(n);
        letters += cut(q.QText, {Field::QuestionText, n}, problems);
        // Answers past answersInUse stay uncut and uncounted.
        for (qint32 k = 1; k <= answersInUse(q); ++k)
            letters += cut(q.Answers[std::size_t(k) - 1], {Field::Answer, n, k}, problems);
    }
    // Exactly the limit still passes: 20 texts of 100,000 characters sum to 2,000,000 and print.
    if (letters > MostPrintedLetters)
        throw tooMuchToPrint(letters);
    return printed;
}
