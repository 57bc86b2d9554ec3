/*
 * Builds a variant as blocks for the page flow: the title first, then one block per question in
 * the variant's order. The rows draw later and refer to the pieces, marks and pictures inside
 * laidOut, which must therefore outlive the blocks; the variant is only read while they are built.
 */
#include "paper/variantpages.h"

#include "paper/paperrows.h"
#include "paper/titleblock.h"

#include <QPainter>

namespace {

constexpr qreal QuestionSpace = 4; // millimetres above each question
constexpr qreal PictureSpace = 1.5;

BesideFirstLine drawnInFront(const TextPiece &mark)
{
    return
        [&mark](QPainter &painter, qreal left, qreal top) { mark.drawLine(painter, 0, left, top); };
}

PaperRow pictureRow(const PrintedPicture &picture, qreal indent)
{
    const QSizeF size(dotsFromMillimetres(picture.millimetres.width()),
                      dotsFromMillimetres(picture.millimetres.height()));
    const qreal space = dotsFromMillimetres(PictureSpace);
    // The height counts the space above and below, so a picture 60 mm high takes a row of 63 mm.
    // The lambda copies the locals, which are gone by the time it draws, but only refers to
    // picture.
    return {size.height() + 2 * space,
            [&picture, size, space, indent](QPainter &painter, qreal left, qreal top) {
                painter.drawImage(QRectF(QPointF(left + indent, top + space), size), picture.image);
            }};
}

// printed.number picks the content and position picks the mark: question 7 printed third takes
// questions[6] and pictures[6] but numbers[2], which reads "3.".
PaperBlock questionBlock(const LaidOutTest &laidOut, const QuestionIndents &indents,
                         const PaperQuestion &printed, int position)
{
    const QuestionPieces &pieces = laidOut.questions[std::size_t(printed.number) - 1];
    PaperBlock block;
    block.spaceAbove = dotsFromMillimetres(QuestionSpace);
    appendTextRows(block.rows, *pieces.text, indents.text,
                   drawnInFront(*laidOut.marks.numbers[std::size_t(position) - 1]));
    appendTextRows(block.rows, *pieces.hint, indents.text);
    const PrintedPicture &picture = laidOut.pictures[std::size_t(printed.number) - 1];
    if (!picture.image.isNull())
        block.rows.push_back(pictureRow(picture, indents.text));
    for (std::size_t i = 0; i < printed.answers.size(); ++i) {
        // The letter follows the place, the text follows the answer's own number: with answers {3,
        // 1, 2} the first row pairs letters[0] with answers[2].
        const TextPiece &letter = *laidOut.marks.letters[i];
        appendTextRows(block.rows, *pieces.answers[std::size_t(printed.answers[i]) - 1],
                       indents.text + indents.letter,
                       [&letter, indents](QPainter &painter, qreal left, qreal top) {
                           letter.drawLine(painter, 0, left + indents.text, top);
                       });
    }
    return block;
}

} // namespace

std::vector<PaperBlock> variantBlocks(const LaidOutTest &laidOut, const PaperVariant &variant,
                                      int number)
{
    std::vector<PaperBlock> blocks{titleBlock(laidOut.test, number, laidOut.fonts, laidOut.width)};
    // Measured once: two font metrics per question came to a fifth of laying a variant out.
    const QuestionIndents indents = questionIndents(laidOut.fonts);
    int position = 0;
    for (const PaperQuestion &printed : variant)
        blocks.push_back(questionBlock(laidOut, indents, printed, ++position));
    return blocks;
}
