/*
 * Builds the teacher's key as page blocks: a head that starts a new page, then one block per
 * variant, then the grading scale. The entries and table cells are laid out and measured here,
 * while the painting waits in functions stored in the rows. Those functions hold shared pointers
 * to the text pieces they draw, so the pieces live as long as the rows do. Letters are worked out
 * from the same variant data the question pages print, which keeps the key and the pages in step.
 */
#include "paper/teacherkey.h"

#include "model/grading.h"
#include "paper/answerletters.h"
#include "paper/paperrows.h"
#include "paper/titleblock.h"

#include <QPainter>

namespace {

// Also decides how many entries fit on a line, since the gap is added to the running position
// before the next entry is tried.
constexpr qreal EntryGap = 5; // millimetres between two entries of a line
constexpr qreal CellPadding = 1.2;

using Pieces = std::vector<std::shared_ptr<const TextPiece>>;

// Rounds to the nearest whole percent: 5 of 12 is 41.67 and gives 42. A total of zero or less
// gives 0 instead of a division by zero.
qint64 percentOf(qint64 count, qint32 total)
{
    return total > 0 ? qRound64(100.0 * double(count) / total) : 0;
}

// Makes one piece per printed question, numbered by its place in this variant and not by its
// number in the test, because the place is what the pupil's page shows.
Pieces keyEntries(const LaidOutTest &laidOut, const PaperVariant &variant)
{
    Pieces entries;
    int position = 0;
    for (const PaperQuestion &printed : variant) {
        // Question numbers count from 1, hence the - 1. The printed answer order goes in too,
        // since one answer can stand under different letters in different variants.
        const QStringList letters = correctLetters(
            laidOut.test.Questions[std::size_t(printed.number) - 1], printed.answers);
        // A question without correct letters prints a dash, so its number is still there and the
        // count has no gap.
        const QString entry =
            QStringLiteral("%1) %2")
                .arg(++position)
                .arg(letters.isEmpty() ? QStringLiteral("—") : letters.join(QStringLiteral(", ")));
        entries.push_back(
            std::make_shared<const TextPiece>(entry, laidOut.fonts.body, laidOut.width * 4));
    }
    return entries;
}

// The entries in lines as wide as the column, breaking only between entries.
void appendEntryRows(std::vector<PaperRow> &rows, const Pieces &entries, qreal width)
{
    // Each pass of the outer loop fills one line and leaves first at the entry that did not fit.
    const qreal gap = dotsFromMillimetres(EntryGap);
    std::size_t first = 0;
    while (first < entries.size()) {
        std::vector<std::pair<std::shared_ptr<const TextPiece>, qreal>> line;
        qreal x = 0;
        qreal height = 0;
        std::size_t i = first;
        for (; i < entries.size(); ++i) {
            const qreal entryWidth = entries[i]->naturalWidth();
            // With a width of 100, a gap of 5 and entries 40, 40 and 30 wide, the second ends at
            // 85 and fits, but the third would end at 90 + 30 = 120 and starts a new line. An
            // entry wider than the column is still taken when the line is empty; without that test
            // the outer loop would never advance.
            if (!line.empty() && x + entryWidth > width)
                break;
            line.emplace_back(entries[i], x);
            height = std::max(height, entries[i]->height());
            x += entryWidth + gap;
        }
        first = i;
        // The line is captured by copy, as the local vector is gone by the time the row is
        // painted.
        rows.push_back({height, [line](QPainter &painter, qreal left, qreal top) {
                            for (const auto &[piece, offset] : line)
                                piece->drawLine(painter, 0, left + offset, top);
                        }});
    }
}

// Lays out one table row whose column widths are fixed shares of the width, so separately built
// rows line up. The cells must not outnumber the shares.
PaperRow tableRow(const QStringList &cells, const QFont &font, qreal width)
{
    // The shares add up to 1, so the cells fill the column exactly.
    static constexpr qreal Shares[] = {0.14, 0.38, 0.26, 0.22};
    const qreal padding = dotsFromMillimetres(CellPadding);
    Pieces pieces;
    qreal height = 0;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        // Text wraps inside its cell, with padding taken off both sides. The tallest cell sets the
        // height of the whole row, so all its boxes end level.
        pieces.push_back(
            std::make_shared<const TextPiece>(cells[c], font, width * Shares[c] - 2 * padding));
        height = std::max(height, pieces.back()->height() + 2 * padding);
    }
    return {height, [pieces, width, height, padding](QPainter &painter, qreal left, qreal top) {
                painter.setPen(QPen(Qt::black, dotsFromMillimetres(0.2)));
                painter.setBrush(Qt::NoBrush);
                qreal x = left;
                for (std::size_t c = 0; c < pieces.size(); ++c) {
                    const qreal cellWidth = width * Shares[c];
                    painter.drawRect(QRectF(x, top, cellWidth, height));
                    qreal lineTop = top + padding;
                    // Lines advance by their own heights, which need not be equal.
                    for (int line = 0; line < pieces[c]->lineCount(); ++line) {
                        pieces[c]->drawLine(painter, line, x + padding, lineTop);
                        lineTop += pieces[c]->lineHeight(line);
                    }
                    x += cellWidth;
                }
            }};
}

// Lists the grading bands as ranges of correct answers and as percentages of the question count.
// With 12 questions a band from 7 to 9 reads 58 % to 75 %. Both ends are rounded separately, so
// neighbouring bands can show a gap between their percentages.
PaperBlock scaleBlock(const LaidOutTest &laidOut)
{
    const TTest &test = laidOut.test;
    PaperBlock block;
    block.spaceAbove = dotsFromMillimetres(6);
    appendOwnText(block.rows, QStringLiteral("Шкала оценок (вопросов: %1)").arg(test.QCount),
                  laidOut.fonts.bold, laidOut.width);
    block.rows.push_back(gapRow(dotsFromMillimetres(1.5)));
    block.rows.push_back(tableRow({QStringLiteral("Оценка"), QStringLiteral("Название"),
                                   QStringLiteral("Верных ответов"), QStringLiteral("Доля")},
                                  laidOut.fonts.bold, laidOut.width));
    for (const GradingBand &band : gradingBands(test)) {
        block.rows.push_back(tableRow({QString::number(band.grade), gradeName(test, band.grade),
                                       QStringLiteral("от %1 до %2").arg(band.from).arg(band.to),
                                       QStringLiteral("от %1 % до %2 %")
                                           .arg(percentOf(band.from, test.QCount))
                                           .arg(percentOf(band.to, test.QCount))},
                                      laidOut.fonts.body, laidOut.width));
    }
    return block;
}

} // namespace

std::vector<PaperBlock> teacherKeyBlocks(const LaidOutTest &laidOut,
                                         const std::vector<PaperVariant> &variants,
                                         const PaperOptions &options)
{
    const PaperFonts &fonts = laidOut.fonts;
    PaperBlock head;
    head.startsPage = true;
    appendOwnText(head.rows, QStringLiteral("Ключ для учителя"), fonts.title, laidOut.width,
                  Qt::AlignHCenter);
    appendOwnText(head.rows, laidOut.test.TestName, fonts.body, laidOut.width, Qt::AlignHCenter);
    head.rows.push_back(gapRow(dotsFromMillimetres(3)));
    QString about = QStringLiteral("Вариантов: %1. Начальное число перемешивания: %2.")
                        .arg(variants.size())
                        .arg(options.shuffleNumber);
    // The shuffle number alone does not tell how the first variant was made in this case, so the
    // head has to say it.
    if (options.asWritten)
        about += QStringLiteral(" Вариант №1 — в порядке теста.");
    appendOwnText(head.rows, about, fonts.body, laidOut.width);
    std::vector<PaperBlock> blocks{std::move(head)};

    // The index counts from 0 but captions count from 1, as on the pupils' pages.
    for (std::size_t v = 0; v < variants.size(); ++v) {
        PaperBlock block;
        block.spaceAbove = dotsFromMillimetres(4);
        appendOwnText(block.rows, variantCaption(int(v) + 1), fonts.bold, laidOut.width);
        appendEntryRows(block.rows, keyEntries(laidOut, variants[v]), laidOut.width);
        blocks.push_back(std::move(block));
    }
    blocks.push_back(scaleBlock(laidOut));
    return blocks;
}
