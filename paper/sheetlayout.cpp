/*
 * Turns the questions' answer counts into pages of rectangles in the frame's millimetres. For each
 * page sheetPages has headOfPage place the fixed parts, then adds a row from questionRow for each
 * question that falls on it. Nothing is kept between calls, so equal counts give equal places to
 * whoever draws the sheet or reads it.
 */
#include "paper/sheetlayout.h"

#include <algorithm>

using namespace sheet;

namespace {

// The 21st row ends at 86 + 20 * 7 + 5 = 231, above the lower corner marks, which begin at 236.5.
// More rows or a larger pitch must still leave that room.
constexpr qreal QuestionsTop = 86;
constexpr qreal LetterHeadsTop = 81;
constexpr qreal FirstColumnLeft = 2;
constexpr qreal NumberWidth = 10;
constexpr qreal BoxesLeft = 12; // from a column's left edge
constexpr qreal JournalLeft = 100;
constexpr qreal JournalColumnPitch = 8;
constexpr qreal JournalTop = 20;

QRectF box(qreal left, qreal top)
{
    return {left, top, BoxSide, BoxSide};
}

qreal columnLeft(int column)
{
    return FirstColumnLeft + column * ColumnPitch;
}

// slot is the question's place on its page, from 0, running down one column before the next. Slot
// 25 is column 1, row 4: left 2 + 56 = 58, top 86 + 4 * 7 = 114.
SheetQuestion questionRow(int position, int answers, int slot)
{
    const int column = slot / QuestionsPerColumn;
    const qreal left = columnLeft(column);
    const qreal top = QuestionsTop + (slot % QuestionsPerColumn) * RowPitch;
    SheetQuestion row;
    row.position = position;
    row.answers = std::clamp(answers, 0, MaxAnswers);
    row.numberArea = QRectF(left, top, NumberWidth, BoxSide);
    // Boxes beyond the question's answers get their places too, because the sheet shows them
    // shaded.
    for (int a = 0; a < MaxAnswers; ++a)
        row.boxes[std::size_t(a)] = box(left + BoxesLeft + a * BoxPitch, top);
    return row;
}

SheetPage headOfPage(int page, int pages)
{
    SheetPage head;
    head.page = page;
    head.pages = pages;
    head.cornerMarks = {QPointF(0, 0), QPointF(FrameWidth, 0), QPointF(0, FrameHeight),
                        QPointF(FrameWidth, FrameHeight)};
    head.qrCode = QRectF(134, 5, 30, 30);
    head.title = QRectF(6, 3, 124, 10);
    head.surname = QRectF(0, 16, 86, 9);
    head.name = QRectF(0, 27, 86, 9);
    head.schoolClass = QRectF(0, 38, 86, 9);
    head.journalTitle = QRectF(90, 14, 40, 5);
    for (int column = 0; column < 2; ++column) {
        for (int digit = 0; digit < JournalDigits; ++digit)
            head.journal[std::size_t(column)][std::size_t(digit)] = box(
                JournalLeft + column * JournalColumnPitch, JournalTop + digit * JournalRowPitch);
    }
    head.instructions = QRectF(118, 40, 50, 38);
    for (int column = 0; column < SheetColumns; ++column) {
        for (int a = 0; a < MaxAnswers; ++a)
            head.letterHeads[std::size_t(column)][std::size_t(a)] =
                QRectF(columnLeft(column) + BoxesLeft + a * BoxPitch, LetterHeadsTop, BoxSide, 4);
    }
    return head;
}

} // namespace

int sheetPageCount(int questionCount)
{
    // Rounds up: with 63 questions to a page, 64 give 126 / 63 = 2 pages. No questions give 0,
    // which is raised to 1.
    return std::max(1, (questionCount + QuestionsPerPage - 1) / QuestionsPerPage);
}

std::vector<SheetPage> sheetPages(const std::vector<int> &answerCounts)
{
    const int count = int(answerCounts.size());
    const int pages = sheetPageCount(count);
    std::vector<SheetPage> result;
    for (int page = 1; page <= pages; ++page) {
        SheetPage sheetPage = headOfPage(page, pages);
        const int first = (page - 1) * QuestionsPerPage;
        for (int i = first; i < std::min(count, first + QuestionsPerPage); ++i)
            sheetPage.questions.push_back(
                questionRow(i + 1, answerCounts[std::size_t(i)], i - first));
        result.push_back(std::move(sheetPage));
    }
    return result;
}

QPointF sheetOriginOnPage(const QSizeF &pageMillimetres)
{
    // A4, 210 by 297, puts the origin at (20, 28.5). A page smaller than the frame gives a
    // negative origin.
    return {(pageMillimetres.width() - FrameWidth) / 2,
            (pageMillimetres.height() - FrameHeight) / 2};
}
