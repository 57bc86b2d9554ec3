/*
 * Builds the heading block of a printed variant: centred title, discipline and caption, then two
 * rows of labels with ruled blanks. The caption has its own function, which the teacher's key
 * calls too, so both name a variant in the same words.
 */
#include "paper/titleblock.h"

#include "paper/paperrows.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// "Фамилия: ________    Имя: ________": two labels, each followed by a line to the middle or the
// end of the row, so the row never wraps.
PaperRow fillInRow(const QString &first, const QString &second, const PaperFonts &fonts,
                   qreal width)
{
    const auto label = [&](const QString &text) {
        return std::make_shared<const TextPiece>(text + u':', fonts.body, width / 2);
    };
    const std::shared_ptr<const TextPiece> labels[] = {label(first), label(second)};
    // The extra 0.6 of a label's height is room for handwriting above the rule. The first label's
    // height stands for both, as they share a font and are expected to take one line.
    const qreal height = labels[0]->height() * 1.6;
    const qreal gap = dotsFromMillimetres(2);
    const qreal ruleWidth = dotsFromMillimetres(0.25);
    // Everything is captured by value, so the row can be painted after this function has returned.
    return {height,
            [labels, width, height, gap, ruleWidth](QPainter &painter, qreal left, qreal top) {
                painter.setPen(QPen(Qt::black, ruleWidth));
                for (int half = 0; half < 2; ++half) {
                    const TextPiece &piece = *labels[half];
                    const qreal start = left + half * width / 2;
                    // The label sits on the bottom of the row. For a label 10 high the row is 16,
                    // the text starts 6 down and the rule lies 14 down, near the foot of the
                    // letters.
                    const qreal textTop = top + height - piece.height();
                    piece.drawLine(painter, 0, start, textTop);
                    const qreal baseline = top + height - piece.height() * 0.2;
                    // The rule starts one gap after the label's text and stops two gaps before the
                    // end of its half, so the first blank does not run into the second label.
                    painter.drawLine(QPointF(start + piece.naturalWidth() + gap, baseline),
                                     QPointF(start + width / 2 - 2 * gap, baseline));
                }
            }};
}

} // namespace

QString variantCaption(int variant)
{
    return QStringLiteral("Вариант №%1").arg(variant);
}

PaperBlock titleBlock(const TTest &test, int variant, const PaperFonts &fonts, qreal width)
{
    PaperBlock block;
    appendOwnText(block.rows, test.TestName, fonts.title, width, Qt::AlignHCenter);
    // Without a discipline no row is added, so no empty line is left under the title.
    if (!test.TestDisc.isEmpty())
        appendOwnText(block.rows, test.TestDisc, fonts.body, width, Qt::AlignHCenter);
    block.rows.push_back(gapRow(dotsFromMillimetres(1.5)));
    appendOwnText(block.rows, variantCaption(variant), fonts.bold, width, Qt::AlignHCenter);
    block.rows.push_back(fillInRow(QStringLiteral("Фамилия"), QStringLiteral("Имя"), fonts, width));
    block.rows.push_back(fillInRow(QStringLiteral("Класс"), QStringLiteral("Дата"), fonts, width));
    return block;
}
