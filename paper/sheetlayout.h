#pragma once

// Where everything sits on the machine-readable answer sheet: the one description that drawing
// the sheet and reading a scanned one both follow.
//
// Coordinates are millimetres in the sheet's own frame: the origin is the centre of the top-left
// corner mark, x grows to the right and y downwards. The four corner marks are solid black
// squares of CornerMarkSide millimetres centred on (0, 0), (FrameWidth, 0), (0, FrameHeight) and
// (FrameWidth, FrameHeight). The frame is the same on every paper size; only where it sits on
// the page differs (sheetOriginOnPage). A reader finds the four marks, maps the frame onto the
// scan and then finds every box below at its place.
//
// Every page of a variant's sheet carries the same head: the QR code (see sheetcode.h for its
// text), the title lines, the handwriting areas for surname, name and class, the two-column grid
// "Номер по журналу" (tens on the left, units on the right, one box for each digit 0 to 9 from
// top to bottom) and the marking instructions. Below the head come the questions, in the
// variant's printed order, QuestionsPerColumn to a column and SheetColumns columns to a page,
// column by column; a test with more questions goes on to further pages laid out the same way.
//
// Each question has MaxAnswers boxes in a row, for the letters а to е. Boxes beyond the
// question's answers are shaded grey and never count as marked.
//
// The rule printed on every sheet, which a reader applies to every box: a box with a cross or a
// tick in it (partly dark) is marked; a box filled in completely is a cancelled mark and counts
// as not marked.

#include "model/question.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <vector>

namespace sheet {

constexpr qreal FrameWidth = 170;
constexpr qreal FrameHeight = 240;
constexpr qreal CornerMarkSide = 7;
constexpr qreal BoxSide = 5;
constexpr qreal BoxPitch = 7; // from one answer's box to the next in a row
constexpr qreal RowPitch = 7; // from one question's row to the next
constexpr qreal ColumnPitch = 56;
constexpr qreal JournalRowPitch = 5.5;
constexpr int SheetColumns = 3;
constexpr int QuestionsPerColumn = 21;
constexpr int QuestionsPerPage = SheetColumns * QuestionsPerColumn;
constexpr int JournalDigits = 10;

} // namespace sheet

// One question's row on a sheet.
struct SheetQuestion
{
    int position = 0;  // its number in the variant, as printed beside its boxes
    int answers = 0;   // boxes in use, from the left; the rest are shaded
    QRectF numberArea; // where the number is printed, left of the boxes
    std::array<QRectF, MaxAnswers> boxes;
};

// One page of a variant's sheet, everything in the frame's millimetres.
struct SheetPage
{
    int page = 0;                       // from 1
    int pages = 0;                      // of the variant's sheet
    std::array<QPointF, 4> cornerMarks; // centres: top left, top right, bottom left, bottom right
    QRectF qrCode;                      // the square the code (with its quiet zone) fills
    QRectF title;   // the test's name, then "Бланк ответов" and the page
    QRectF surname; // handwriting areas, each with its label inside
    QRectF name;
    QRectF schoolClass;
    QRectF journalTitle; // "Номер по журналу"
    // journal[0] the tens, journal[1] the units; [d] the box for digit d.
    std::array<std::array<QRectF, sheet::JournalDigits>, 2> journal;
    QRectF instructions;
    // Above each column of questions, the letters а to е over their boxes.
    std::array<std::array<QRectF, MaxAnswers>, sheet::SheetColumns> letterHeads;
    std::vector<SheetQuestion> questions; // the questions on this page, in printed order
};

// The pages of the sheet for a variant whose printed questions have answerCounts[i] answers each
// (counts outside 0 to MaxAnswers are kept within it). At least one page, even for no questions.
std::vector<SheetPage> sheetPages(const std::vector<int> &answerCounts);

// How many pages the sheet of questionCount questions takes.
int sheetPageCount(int questionCount);

// Where the frame's origin lies on a page of the given size, in millimetres from the page's top
// left corner: the frame is centred on the page.
QPointF sheetOriginOnPage(const QSizeF &pageMillimetres);
