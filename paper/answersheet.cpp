/*
 * Lays out an answer sheet to be filled in by hand: a title, an instruction, then a centred grid
 * with a heading row and one row for each printed question. handSheetBlocks gathers all of these
 * as rows of a single block. gridRow fixes a row's height at once but leaves the drawing to a
 * function that runs later, when it is given a painter.
 */
#include "paper/answersheet.h"

#include "paper/answerletters.h"
#include "paper/paperrows.h"
#include "paper/titleblock.h"

#include <QPainter>

namespace {

constexpr qreal NumberCell = 14; // millimetres
constexpr qreal LetterCell = 10;

// One row of the grid: cells[0] under "№", then one per letter; shaded from the first unused one.
PaperRow gridRow(const std::shared_ptr<const TextPiece> &number, const PositionMarks &marks,
                 bool heading, int answers, const LaidOutTest &laidOut)
{
    const qreal numberWidth = dotsFromMillimetres(NumberCell);
    const qreal letterWidth = dotsFromMillimetres(LetterCell);
    // The grid has six letter columns whatever the question, 14 + 6 * 10 = 74 mm in all, so the
    // columns line up from row to row.
    const qreal gridWidth = numberWidth + MaxAnswers * letterWidth;
    const qreal indent = (laidOut.width - gridWidth) / 2;
    const qreal height = number->height() * 1.5;
    // The row keeps its own share of the number's text, along with copies of the sizes. The marks
    // are held by reference, so the LaidOutTest they belong to must outlive the drawing of the
    // row.
    return {height, [=, &marks](QPainter &painter, qreal left, qreal top) {
                const qreal x0 = left + indent;
                painter.setPen(QPen(Qt::black, dotsFromMillimetres(0.25)));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(x0, top, numberWidth, height));
                // The row is one and a half times as high as the text, which leaves a quarter of
                // the text's height above and below it.
                number->drawLine(painter, 0, x0, top + (height - number->height()) / 2);
                for (int a = 0; a < MaxAnswers; ++a) {
                    const QRectF cell(x0 + numberWidth + a * letterWidth, top, letterWidth, height);
                    // A question with four answers gets four open cells and two grey ones. The
                    // brush is set anew for each cell, so the shading does not carry over.
                    painter.setBrush(a < answers ? QBrush(Qt::NoBrush) : QBrush(Qt::lightGray));
                    painter.drawRect(cell);
                    if (heading) {
                        const TextPiece &letter = *marks.letters[std::size_t(a)];
                        letter.drawLine(painter, 0, cell.left() + dotsFromMillimetres(3),
                                        top + (height - letter.height()) / 2);
                    }
                }
            }};
}

} // namespace

std::vector<PaperBlock> handSheetBlocks(const LaidOutTest &laidOut, const PaperVariant &variant,
                                        int number)
{
    PaperBlock head = titleBlock(laidOut.test, number, laidOut.fonts, laidOut.width);
    head.startsPage = true;
    appendOwnText(head.rows, QStringLiteral("Бланк ответов. Отметьте верные ответы крестиком."),
                  laidOut.fonts.italic, laidOut.width, Qt::AlignHCenter);

    // The grid runs on from the head, so a long one fills the first page before the next.
    const qreal cellText = dotsFromMillimetres(NumberCell);
    // Only another name for head: rows pushed through it join the title's block and leave in the
    // same returned block.
    PaperBlock &grid = head;
    grid.rows.push_back(gapRow(dotsFromMillimetres(3)));
    // Passing MaxAnswers keeps every heading cell unshaded, and the true flag makes this the row
    // that shows the letters.
    grid.rows.push_back(
        gridRow(std::make_shared<const TextPiece>(QStringLiteral("№"), laidOut.fonts.bold, cellText,
                                                  Qt::AlignHCenter),
                laidOut.marks, true, MaxAnswers, laidOut));
    // Rows are numbered by their place in this variant, from 1, and not by the question's own
    // Index.
    int position = 0;
    for (const PaperQuestion &printed : variant) {
        ++position;
        grid.rows.push_back(
            gridRow(std::make_shared<const TextPiece>(QString::number(position), laidOut.fonts.body,
                                                      cellText, Qt::AlignHCenter),
                    laidOut.marks, false, int(printed.answers.size()), laidOut));
    }
    return {std::move(head)};
}
