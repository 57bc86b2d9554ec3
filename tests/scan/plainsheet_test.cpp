/*
 * Puts a drawn page through the reading chain: PlainSheet draws it, markedPage adds student marks,
 * distortPage spoils it, locateSheet finds the marks and the code, and boxState turns each box's
 * darkness into a state. RowMarks, RowStates and the sheet's boxes are matched by index, so they
 * must keep the same length and order. Further tests cover a page without marks, a hidden code and
 * the edges of the darkness bands.
 */
#include "distortion.h"
#include "plainsheet.h"
#include "scan/boxstate.h"
#include "scan/greyimage.h"
#include "scan/sheetlocator.h"
#include "studentmarks.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <optional>

namespace {

struct PageCase
{
    const char *name;
    double dotsPerInch;
    Distortion distortion;
};

// What the row of boxes holds, and how each must read; a light pencil cross may be either marked
// or doubtful, never empty.
const std::optional<StudentMark> RowMarks[] = {std::nullopt,           StudentMark::Cross,
                                               StudentMark::Filled,    StudentMark::LightPencil,
                                               StudentMark::Cancelled, std::nullopt};
const BoxState RowStates[] = {BoxState::Empty,  BoxState::Marked,    BoxState::Marked,
                              BoxState::Marked, BoxState::Cancelled, BoxState::Empty};

cv::Mat markedPage(const PlainSheet &sheet, double dotsPerInch, std::mt19937 &random)
{
    QImage image = sheet.draw(dotsPerInch, QStringLiteral("quorvex 0123456789abcdef 2 77 1 1"));
    const double perMm = dotsPerInch / 25.4;
    QPainter painter(&image);
    // These two steps repeat the transform in PlainSheet::draw; if they differed, the marks would
    // miss their boxes.
    painter.scale(perMm, perMm);
    painter.translate(PlainSheet::MarginMm, PlainSheet::MarginMm);
    // The painter already works in millimetres, so the marks are given 1 as their pixels per
    // millimetre.
    for (std::size_t i = 0; i < sheet.boxes.size(); ++i) {
        if (RowMarks[i])
            drawStudentMark(painter, sheet.boxes[i], *RowMarks[i], 1, random);
    }
    // The boxes end at y = 65 and the path of this curve stays within 6 mm of y = 80, so it
    // touches none of them.
    drawStrayMark(painter, QPointF(60, 80), 1, random);
    painter.end();
    return greyFromImage(image);
}

class PlainSheetPages : public testing::TestWithParam<PageCase>
{
};

TEST_P(PlainSheetPages, everyBoxReadsAsMarked)
{
    const PageCase &page = GetParam();
    const PlainSheet sheet;
    // One generator feeds first the strokes and then the distortion, so an extra draw in either
    // changes what follows.
    std::mt19937 random(7);
    const cv::Mat scan =
        distortPage(markedPage(sheet, page.dotsPerInch, random), page.distortion, random);

    const LocatedSheet located =
        locateSheet(scan, SheetFrame{sheet.marks, sheet.qrCode, sheet.paper()});
    ASSERT_EQ(located.problem, LocatedSheet::Problem::None);
    EXPECT_EQ(located.code, QStringLiteral("quorvex 0123456789abcdef 2 77 1 1"));
    // An odd number of quarter turns would mean a page lying on its side, which no case produces;
    // 2 stands for a page upside down.
    EXPECT_EQ(located.fit.quarterTurns % 2, 0);
    EXPECT_EQ(located.fit.quarterTurns == 2, page.distortion.upsideDown);
    EXPECT_LT(located.fit.errorMm, 0.5);
    for (std::size_t i = 0; i < sheet.boxes.size(); ++i) {
        const double darkness = located.darkness(sheet.boxes[i]);
        const BoxState state = boxState(darkness);
        const bool pencilDoubtful =
            RowMarks[i] == StudentMark::LightPencil && state == BoxState::Doubtful;
        EXPECT_TRUE(state == RowStates[i] || pencilDoubtful)
            << "box " << i << " darkness " << darkness;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Distortions, PlainSheetPages,
    testing::Values(
        PageCase{"straight300", 300, {}},
        PageCase{"turnedScaled200", 200, {.rotationDegrees = 4.5, .scale = 0.95}},
        PageCase{"turnedBack200", 200, {.rotationDegrees = -5, .scale = 1.05}},
        PageCase{"upsideDown200", 200, {.rotationDegrees = 2, .upsideDown = true}},
        PageCase{"phone200",
                 200,
                 {.rotationDegrees = -3,
                  .scale = 0.6,
                  .tiltDegrees = 15,
                  .unevenLight = true,
                  .blurSigma = 1.2,
                  .jpegQuality = 60}},
        PageCase{"noisyGrey150",
                 150,
                 {.rotationDegrees = 1, .blurSigma = 0.8, .noiseSigma = 12, .jpegQuality = 60}}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(PlainSheet, pageWithoutMarksSaysSo)
{
    const PlainSheet sheet;
    cv::Mat blank(1200, 850, CV_8UC1, cv::Scalar(245));
    EXPECT_EQ(locateSheet(blank, SheetFrame{sheet.marks, sheet.qrCode, sheet.paper()}).problem,
              LocatedSheet::Problem::NoMarks);
}

TEST(PlainSheet, codeCoveredOverSaysSo)
{
    PlainSheet sheet;
    std::mt19937 random(3);
    cv::Mat page = markedPage(sheet, 200, random);
    const double perMm = 200 / 25.4;
    // The image is measured from the paper's corner, hence the shift by the margin: the code
    // starts 142 mm from the left, which is pixel 1118 at 200 dpi.
    const QRectF code = sheet.qrCode.translated(PlainSheet::MarginMm, PlainSheet::MarginMm);
    // Whites out the left half, and with it two of the code's three finder squares, while the
    // corner marks stay. The answer must therefore be NoCode and not NoMarks.
    cv::rectangle(page,
                  cv::Rect(int(code.x() * perMm), int(code.y() * perMm),
                           int(code.width() * perMm / 2), int(code.height() * perMm)),
                  cv::Scalar(255), cv::FILLED);
    EXPECT_EQ(locateSheet(page, SheetFrame{sheet.marks, sheet.qrCode, sheet.paper()}).problem,
              LocatedSheet::Problem::NoCode);
}

struct BandCase
{
    double darkness;
    BoxState state;
};

class DarknessBandsRule : public testing::TestWithParam<BandCase>
{
};

TEST_P(DarknessBandsRule, darknessFallsIntoItsBand)
{
    EXPECT_EQ(boxState(GetParam().darkness), GetParam().state);
}

// A band's lower edge belongs to it: 0.079 is still doubtful, 0.08 is marked. NaN fails every
// ordered comparison, so its row fixes what boxState gives when there is no usable darkness.
INSTANTIATE_TEST_SUITE_P(
    Edges, DarknessBandsRule,
    testing::Values(BandCase{0, BoxState::Empty}, BandCase{0.049, BoxState::Empty},
                    BandCase{0.05, BoxState::Doubtful}, BandCase{0.079, BoxState::Doubtful},
                    BandCase{0.08, BoxState::Marked}, BandCase{0.699, BoxState::Marked},
                    BandCase{0.70, BoxState::Doubtful}, BandCase{0.799, BoxState::Doubtful},
                    BandCase{0.80, BoxState::Cancelled}, BandCase{1, BoxState::Cancelled},
                    BandCase{std::nan(""), BoxState::Doubtful}));

} // namespace
