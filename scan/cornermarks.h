#pragma once

#include <array>
#include <opencv2/core.hpp>
#include <optional>

// What the sheet tells about its four solid square corner marks, in millimetres.
struct MarkShape
{
    double side;       // the side of one mark
    double spanWidth;  // from the centre of a left mark to the centre of a right one
    double spanHeight; // from the centre of a top mark to the centre of a bottom one
};

// One corner mark as found on a page, in the page's pixels.
struct FoundMark
{
    cv::Point2d centre;
    std::array<cv::Point2d, 4> corners;
    double side = 0;
    double inkLevel = 0; // the mean grey inside the mark: the darkest print this page shows
};

// The four marks in the order the image shows them: top left, top right, bottom right, bottom
// left. Nothing when four marks of the sheet's shape cannot be told from the rest of the page.
std::optional<std::array<FoundMark, 4>> findCornerMarks(const cv::Mat &grey,
                                                        const MarkShape &shape);
