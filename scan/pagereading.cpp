/*
 * Reads one grey page into a PageReading and gives access to its boxes and handwriting. readPage
 * locates the sheet, settles any problem, parses the code and only then measures the journal
 * boxes, returning at the first failure with what it has so far. readAnswerBoxes and handwriting
 * work later from the straightened image kept in located.
 */
#include "scan/pagereading.h"

#include "scan/greyimage.h"

namespace {

// The head of every sheet page is the same; the first page's describes them all.
const SheetPage &sheetHead()
{
    // Laid out on first use and kept for later calls; front() relies on sheetPages giving a page
    // even with no questions.
    static const SheetPage head = sheetPages({}).front();
    return head;
}

SheetFrame sheetFrame()
{
    // Everything read lies inside the marks; a little paper around them is kept for the review.
    constexpr qreal Around = 8;
    // The origin is the centre of the top left mark, so the margin starts at negative coordinates.
    return {
        MarkShape{sheet::CornerMarkSide, sheet::FrameWidth, sheet::FrameHeight}, sheetHead().qrCode,
        QRectF(-Around, -Around, sheet::FrameWidth + 2 * Around, sheet::FrameHeight + 2 * Around)};
}

BoxReading readBox(const PageReading &page, const QRectF &boxMm)
{
    const double darkness = page.located.darkness(boxMm);
    return {boxMm, darkness, boxState(darkness)};
}

PageReading::Problem problemOf(const LocatedSheet &located)
{
    switch (located.problem) {
    case LocatedSheet::Problem::NoMarks:
        return PageReading::Problem::NoMarks;
    case LocatedSheet::Problem::NoCode:
        return PageReading::Problem::NoCode;
    case LocatedSheet::Problem::None:
        break;
    }
    // Reached only when marks and code were both found, so an unread code is reported ahead of a
    // poor fit.
    return located.fit.errorMm > MaxFitErrorMm ? PageReading::Problem::PoorFit
                                               : PageReading::Problem::None;
}

} // namespace

PageReading readPage(const cv::Mat &grey)
{
    PageReading page;
    page.located = locateSheet(grey, sheetFrame());
    page.problem = problemOf(page.located);
    if (page.problem != PageReading::Problem::None)
        return page;
    const std::optional<SheetCode> code = parseSheetCode(page.located.code);
    if (!code) {
        // The fit and the straightened image stay filled in, while code and journal keep their
        // defaults.
        page.problem = PageReading::Problem::ForeignCode;
        return page;
    }
    page.code = *code;
    for (std::size_t column = 0; column < 2; ++column)
        for (std::size_t digit = 0; digit < sheet::JournalDigits; ++digit)
            page.journal[column][digit] = readBox(page, sheetHead().journal[column][digit]);
    return page;
}

std::vector<BoxReading> readAnswerBoxes(const PageReading &page, const SheetQuestion &row)
{
    std::vector<BoxReading> boxes;
    // Entry a of the result is the box of the row's answer a, counted from 0.
    for (int a = 0; a < row.answers; ++a)
        boxes.push_back(readBox(page, row.boxes[std::size_t(a)]));
    return boxes;
}

QImage handwriting(const PageReading &page, const QRectF &areaMm)
{
    // Cut to the image, because OpenCV refuses a part that reaches outside it; an area wholly
    // outside gives a null image.
    const cv::Rect area = cv::Rect(page.located.pixels(areaMm)) &
                          cv::Rect(0, 0, page.located.straight.cols, page.located.straight.rows);
    return area.empty() ? QImage() : imageFromGrey(page.located.straight(area));
}

QString problemText(PageReading::Problem problem)
{
    switch (problem) {
    case PageReading::Problem::None:
        break;
    case PageReading::Problem::NoMarks:
        return QStringLiteral("не найдены угловые метки");
    case PageReading::Problem::PoorFit:
        return QStringLiteral("угловые метки не совпадают с бланком (лист изогнут или помят)");
    case PageReading::Problem::NoCode:
        return QStringLiteral("QR-код не читается");
    case PageReading::Problem::ForeignCode:
        return QStringLiteral("QR-код не от бланка Quorvex");
    }
    return {};
}
