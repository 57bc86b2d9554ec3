/*
 * Finds the sheet on a page, straightens it and measures boxes on the straightened image.
 * locateSheet finds the corner marks, averages their ink level and tries two opposite ways up
 * until the QR code reads. pixelsPerMm and origin must be set before the first try, since pixels()
 * uses them to place the window in which the code is sought.
 */
#include "scan/sheetlocator.h"

#include "scan/qrcode.h"

namespace {

// The code's place with room around it for a fit that is a little off.
cv::Rect codeWindow(const LocatedSheet &sheet, const QRectF &code)
{
    // A code 20 mm wide gets 5 mm more on each side.
    const double slack = code.width() / 4;
    const cv::Rect2d window = sheet.pixels(code.adjusted(-slack, -slack, slack, slack));
    return cv::Rect(window);
}

// The code as a page turned by quarterTurns shows it, or nothing.
std::optional<QString> codeWhenTurned(const cv::Mat &grey, const std::array<FoundMark, 4> &marks,
                                      const SheetFrame &frame, LocatedSheet &sheet,
                                      int quarterTurns)
{
    // Fit and image stay in sheet even when no code is read; the next try overwrites them.
    sheet.fit = fitPage(marks, frame.marks, quarterTurns);
    sheet.straight = straightenedSheet(grey, sheet.fit, frame.paper, sheet.pixelsPerMm);
    const std::optional<QrReading> code =
        readQrCode(sheet.straight, codeWindow(sheet, frame.qrCode));
    if (!code)
        return std::nullopt;
    return code->text;
}

} // namespace

cv::Rect2d LocatedSheet::pixels(const QRectF &sheetMm) const
{
    // At 10 pixels per mm and an origin of (-8, -8), the sheet's point (0, 0) lies at pixel (80,
    // 80).
    return {(sheetMm.x() - origin.x()) * pixelsPerMm, (sheetMm.y() - origin.y()) * pixelsPerMm,
            sheetMm.width() * pixelsPerMm, sheetMm.height() * pixelsPerMm};
}

BoxPlace LocatedSheet::place(const QRectF &boxMm) const
{
    return {pixels(boxMm), boxMm.width() / 5 * pixelsPerMm, 0.5 * pixelsPerMm, 1.3 * pixelsPerMm};
}

double LocatedSheet::darkness(const QRectF &boxMm) const
{
    return boxDarkness(straight, place(boxMm), inkLevel);
}

LocatedSheet locateSheet(const cv::Mat &grey, const SheetFrame &frame, double pixelsPerMm)
{
    LocatedSheet sheet;
    sheet.pixelsPerMm = pixelsPerMm;
    sheet.origin = frame.paper.topLeft();
    const std::optional<std::array<FoundMark, 4>> marks = findCornerMarks(grey, frame.marks);
    if (!marks) {
        sheet.problem = LocatedSheet::Problem::NoMarks;
        return sheet;
    }
    for (const FoundMark &mark : *marks)
        sheet.inkLevel += mark.inkLevel / 4;
    const int upright = uprightGuess(*marks, frame.marks);
    // uprightGuess gives 0 or 1, so the turns tried are 0 and 2, or 1 and 3.
    for (const int turns : {upright, upright + 2}) {
        if (const std::optional<QString> code = codeWhenTurned(grey, *marks, frame, sheet, turns)) {
            sheet.code = *code;
            return sheet;
        }
    }
    sheet.problem = LocatedSheet::Problem::NoCode;
    // The failed tries leave the fit of upright + 2 behind; this puts the first guess back.
    sheet.fit = fitPage(*marks, frame.marks, upright);
    sheet.straight = straightenedSheet(grey, sheet.fit, frame.paper, pixelsPerMm);
    return sheet;
}
