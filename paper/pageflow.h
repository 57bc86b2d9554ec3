#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

class QPainter;

// The smallest thing the pages hold: a line of text, a picture, a row of a table. It is drawn
// with its top left corner at the point given, in layout dots.
struct PaperRow
{
    qreal height = 0;
    std::function<void(QPainter &, qreal left, qreal top)> draw;
};

// Rows that belong together, such as a question with its answers: kept on one page whenever they
// fit on one.
struct PaperBlock
{
    qreal spaceAbove = 0; // left out at the top of a page
    bool startsPage = false;
    std::vector<PaperRow> rows;

    qreal height() const;
};

struct PlacedRow
{
    const PaperRow *row;
    qreal top; // from the top of the page's content
};

using FlowedPage = std::vector<PlacedRow>;

// Cuts blocks into pages of pageHeight: a block that does not fit in what is left of a page
// starts the next one, and only a block taller than a whole page is split, between its rows.
// The pages point into blocks, which must outlive them.
std::vector<FlowedPage> flowIntoPages(const std::vector<PaperBlock> &blocks, qreal pageHeight);
