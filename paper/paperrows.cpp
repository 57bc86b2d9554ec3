/*
 * Turns text that is already broken into lines into rows for the page flow, one row per line, so
 * that a long text can be split between pages.
 */
#include "paper/paperrows.h"

namespace {

void appendLines(std::vector<PaperRow> &rows, const std::shared_ptr<const TextPiece> &owned,
                 const TextPiece &piece, qreal indent, const BesideFirstLine &besideFirst)
{
    for (int line = 0; line < piece.lineCount(); ++line) {
        const BesideFirstLine beside = line == 0 ? besideFirst : BesideFirstLine();
        // The closure refers to the piece by address. Capturing owned keeps a piece made here
        // alive; when it is null, the caller's piece must outlive the rows.
        rows.push_back({piece.lineHeight(line), [owned, &piece, line, indent,
                                                 beside](QPainter &painter, qreal left, qreal top) {
                            // Drawn at the row's left edge, outside the indent that shifts the
                            // text.
                            if (beside)
                                beside(painter, left, top);
                            piece.drawLine(painter, line, left + indent, top);
                        }});
    }
}

} // namespace

void appendTextRows(std::vector<PaperRow> &rows, const TextPiece &piece, qreal indent,
                    const BesideFirstLine &besideFirst)
{
    appendLines(rows, nullptr, piece, indent, besideFirst);
}

void appendOwnText(std::vector<PaperRow> &rows, const QString &text, const QFont &font, qreal width,
                   Qt::Alignment alignment)
{
    const auto piece = std::make_shared<const TextPiece>(text, font, width, alignment);
    appendLines(rows, piece, *piece, 0, {});
}

PaperRow gapRow(qreal height)
{
    // Draws nothing, but its height still counts in the flow.
    return {height, [](QPainter &, qreal, qreal) {}};
}
