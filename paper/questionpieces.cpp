/*
 * Splits a column's width into the number's indent, the letter's indent and what is left for text,
 * and lays out each text for its share. The layouts of texts and of marks both take their indents
 * from questionIndents, so they must be given the same fonts for the marks to fit in front of the
 * texts.
 */
#include "paper/questionpieces.h"

#include "paper/answerletters.h"

#include <QFontMetricsF>

QuestionIndents questionIndents(const PaperFonts &fonts)
{
    const qreal gap = dotsFromMillimetres(1.5);
    // Each mark is measured in the font it is later laid out in: numbers in bold, up to three
    // digits, letters in the body font.
    return {
        QFontMetricsF(fonts.bold, &layoutDevice()).horizontalAdvance(QStringLiteral("000.")) + gap,
        QFontMetricsF(fonts.body, &layoutDevice()).horizontalAdvance(QStringLiteral("е)")) + gap};
}

std::vector<QuestionPieces> layOutQuestions(const TTest &test, const PaperFonts &fonts, qreal width)
{
    const QuestionIndents indents = questionIndents(fonts);
    const qreal textWidth = width - indents.text;
    // Answers stand further in than the question's text, so both indents come off their width.
    const qreal answerWidth = textWidth - indents.letter;
    std::vector<QuestionPieces> pieces(test.Questions.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TQuestion &question = test.Questions[i];
        QuestionPieces &laidOut = pieces[i];
        laidOut.text = std::make_unique<TextPiece>(question.QText, fonts.body, textWidth);
        laidOut.hint = std::make_unique<TextPiece>(answerHint(question), fonts.italic, textWidth);
        for (int k = 1; k <= answersInUse(question); ++k)
            laidOut.answers.push_back(std::make_unique<TextPiece>(
                question.Answers[std::size_t(k) - 1], fonts.body, answerWidth));
    }
    return pieces;
}

PositionMarks layOutPositionMarks(int count, const PaperFonts &fonts)
{
    PositionMarks marks;
    const QuestionIndents indents = questionIndents(fonts);
    for (int p = 1; p <= count; ++p)
        marks.numbers.push_back(
            std::make_unique<TextPiece>(QStringLiteral("%1.").arg(p), fonts.bold, indents.text));
    for (int p = 1; p <= MaxAnswers; ++p)
        marks.letters.push_back(
            std::make_unique<TextPiece>(answerLetter(p) + u')', fonts.body, indents.letter));
    return marks;
}
