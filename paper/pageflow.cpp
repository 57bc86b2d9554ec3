/*
 * Stacks rows down the page with a running height, deciding on a page turn first for the whole
 * block and then for each row.
 */
#include "paper/pageflow.h"

qreal PaperBlock::height() const
{
    qreal total = 0;
    for (const PaperRow &row : rows)
        total += row.height;
    return total;
}

std::vector<FlowedPage> flowIntoPages(const std::vector<PaperBlock> &blocks, qreal pageHeight)
{
    // There is at least one page, even when there are no blocks.
    std::vector<FlowedPage> pages(1);
    qreal y = 0;
    const auto turnPage = [&] {
        pages.emplace_back();
        y = 0;
    };
    for (const PaperBlock &block : blocks) {
        if (block.startsPage && !pages.back().empty())
            turnPage();
        qreal above = pages.back().empty() ? 0 : block.spaceAbove;
        if (y + above + block.height() > pageHeight && !pages.back().empty()) {
            turnPage();
            above = 0;
        }
        y += above;
        for (const PaperRow &row : block.rows) {
            // A row taller than the page is put on an empty page and overflows it, instead of
            // leaving a blank page before it.
            if (y + row.height > pageHeight && !pages.back().empty())
                turnPage();
            pages.back().push_back({&row, y});
            y += row.height;
        }
    }
    return pages;
}
