#include "scan/boxdarkness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <opencv2/imgproc.hpp>

namespace {

// Below this difference between paper and ink the page is too dark or too faint to judge.
constexpr double MinContrast = 40;

cv::Rect grown(const cv::Rect2d &box, double by, const cv::Mat &sheet)
{
    const cv::Rect2d rect(box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by);
    return cv::Rect(cv::Point(int(std::lround(rect.x)), int(std::lround(rect.y))),
                    cv::Point(int(std::lround(rect.br().x)), int(std::lround(rect.br().y)))) &
           cv::Rect(0, 0, sheet.cols, sheet.rows);
}

// The paper's grey near the box: a high share of the ring's pixels, so that a stroke that runs
// over the edge or a speck of dirt does not darken it.
double paperLevel(const cv::Mat &sheet, const cv::Rect &outer, const cv::Rect &inner)
{
    int counts[256] = {};
    int total = 0;
    for (int y = outer.y; y < outer.br().y; ++y) {
        const uchar *row = sheet.ptr<uchar>(y);
        for (int x = outer.x; x < outer.br().x; ++x) {
            if (inner.contains({x, y}))
                continue;
            ++counts[row[x]];
            ++total;
        }
    }
    int below = 0;
    for (int grey = 0; grey < 256; ++grey) {
        below += counts[grey];
        if (below >= total * 3 / 4)
            return grey;
    }
    return 255;
}

} // namespace

double boxDarkness(const cv::Mat &sheet, const BoxPlace &place, double inkLevel)
{
    const cv::Rect inside = grown(place.box, -place.inset, sheet);
    const cv::Rect ringInner = grown(place.box, place.ringFrom, sheet);
    const cv::Rect ringOuter = grown(place.box, place.ringTo, sheet);
    if (inside.empty() || ringOuter.area() <= ringInner.area())
        return std::numeric_limits<double>::quiet_NaN();
    const double paper = paperLevel(sheet, ringOuter, ringInner);
    if (paper - inkLevel < MinContrast)
        return std::numeric_limits<double>::quiet_NaN();
    const double mean = cv::mean(sheet(inside))[0];
    return std::clamp((paper - mean) / (paper - inkLevel), 0.0, 1.0);
}
