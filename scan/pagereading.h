#pragma once

#include "paper/sheetcode.h"
#include "paper/sheetlayout.h"
#include "scan/boxstate.h"
#include "scan/sheetlocator.h"

#include <QImage>

#include <vector>

struct BoxReading
{
    QRectF placeMm; // the printed box in the sheet's millimetres
    double darkness = 0;
    BoxState state = BoxState::Empty;
};

// One scanned page of an answer sheet as far as it can be read without the test: where the
// sheet lies, what its code says, and the journal number's boxes.
struct PageReading
{
    enum class Problem { None, NoMarks, PoorFit, NoCode, ForeignCode };

    Problem problem = Problem::None;
    LocatedSheet located;
    SheetCode code;
    // journal[0] the tens, journal[1] the units, [d] digit d's box.
    std::array<std::array<BoxReading, sheet::JournalDigits>, 2> journal;
};

// Beyond this the marks do not lie as the sheet prints them (a bent page, a mark taken for a
// blot), and a box's inside could be missed.
constexpr double MaxFitErrorMm = 1.0;

PageReading readPage(const cv::Mat &grey);

// The boxes of one question's row, for its answers in use.
std::vector<BoxReading> readAnswerBoxes(const PageReading &page, const SheetQuestion &row);

// The handwritten area (a surname, a name, a class) as it was written, for a person to read.
QImage handwriting(const PageReading &page, const QRectF &areaMm);

// The sheet's own words for what kept a page from being read.
QString problemText(PageReading::Problem problem);
