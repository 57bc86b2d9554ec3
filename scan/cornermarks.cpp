#include "scan/cornermarks.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

// The search runs on a copy about this many pixels long: marks stay a dozen pixels wide even on a
// phone photo where the sheet fills half the frame, and the search costs the same at any dpi.
constexpr double SearchLength = 1000.0;
// How many of the most outlying blobs per corner are weighed against each other.
constexpr int CandidatesPerCorner = 4;
// How much lighter the paper around a mark must be than the mark, in grey levels.
constexpr double MinContrast = 50;

struct Blob
{
    cv::Point2d centre;
    double side;
};

double ratioError(double measured, double expected)
{
    return std::abs(std::log(measured / expected));
}

// Whether the blob is dark on paper: a speck on a dark desk around a photographed sheet is not.
bool standsOutFromPaper(const cv::Mat &small, const cv::Rect &blob)
{
    const int reach = std::max(2, blob.width / 2);
    const cv::Rect around =
        cv::Rect(blob.x - reach, blob.y - reach, blob.width + 2 * reach, blob.height + 2 * reach) &
        cv::Rect(0, 0, small.cols, small.rows);
    const double inside = cv::mean(small(blob))[0];
    const double whole = cv::sum(small(around))[0];
    const double ringArea = double(around.area() - blob.area());
    const double ring = (whole - inside * blob.area()) / ringArea;
    return ring - inside > MinContrast;
}

// Solid, roughly square dark blobs on paper: the marks, filled boxes, heavy scribbles.
std::vector<Blob> solidSquares(const cv::Mat &small)
{
    const int block = (std::max(small.cols, small.rows) / 15) | 1;
    cv::Mat dark;
    cv::adaptiveThreshold(small, dark, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                          block, 15);
    // Every blob's outline, those inside a hole too: a sheet photographed on a dark desk lies
    // inside the desk's blob.
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> nesting;
    cv::findContours(dark, contours, nesting, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    const double largest = std::max(small.cols, small.rows) / 8.0;
    std::vector<Blob> blobs;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const std::vector<cv::Point> &contour = contours[i];
        const double area = cv::contourArea(contour);
        const bool hole = nesting[i][3] >= 0;
        if (hole || area < 16 || area > largest * largest)
            continue;
        const cv::RotatedRect box = cv::minAreaRect(contour);
        const double shorter = std::min(box.size.width, box.size.height);
        const double longer = std::max(box.size.width, box.size.height);
        if (shorter / longer < 0.7 || area / (shorter * longer) < 0.8 ||
            !standsOutFromPaper(small, cv::boundingRect(contour)))
            continue;
        blobs.push_back({cv::Point2d(box.center), std::sqrt(area)});
    }
    return blobs;
}

// How badly four blobs, one per corner, fit the sheet's marks; the sheet may lie either way up or
// on its side, so the rectangle may be tall or wide.
double mismatch(const std::array<const Blob *, 4> &corners, const MarkShape &shape)
{
    const auto distance = [&](int a, int b) {
        return cv::norm(corners[std::size_t(a)]->centre - corners[std::size_t(b)]->centre);
    };
    const double across = distance(0, 1) + distance(3, 2);
    const double down = distance(0, 3) + distance(1, 2);
    if (across < 1 || down < 1)
        return HUGE_VAL;
    double smallest = HUGE_VAL;
    double largest = 0;
    for (const Blob *blob : corners) {
        smallest = std::min(smallest, blob->side);
        largest = std::max(largest, blob->side);
    }
    const double meanSide = (smallest + largest) / 2;
    const bool tall = down > across;
    const double expectedAspect = tall == (shape.spanHeight > shape.spanWidth)
                                      ? shape.spanWidth / shape.spanHeight
                                      : shape.spanHeight / shape.spanWidth;
    const double longSpan = std::max(shape.spanWidth, shape.spanHeight);
    return ratioError(across / down, expectedAspect) + std::log(largest / smallest) +
           ratioError(meanSide / (std::max(across, down) / 2), shape.side / longSpan);
}

// The mark measured again on the page itself, where its edges are sharp.
std::optional<FoundMark> refine(const cv::Mat &grey, cv::Point2d centre, double side)
{
    const double half = side * 1.2;
    const cv::Rect window =
        cv::Rect(cv::Point(int(centre.x - half), int(centre.y - half)),
                 cv::Point(int(centre.x + half) + 1, int(centre.y + half) + 1)) &
        cv::Rect(0, 0, grey.cols, grey.rows);
    if (window.width < 4 || window.height < 4)
        return std::nullopt;
    const cv::Mat patch = grey(window);
    cv::Mat dark;
    cv::threshold(patch, dark, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(dark, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    const auto largest = std::max_element(contours.begin(), contours.end(), [](auto &a, auto &b) {
        return cv::contourArea(a) < cv::contourArea(b);
    });
    if (largest == contours.end())
        return std::nullopt;
    const cv::Moments moments = cv::moments(*largest);
    if (moments.m00 <= 0)
        return std::nullopt;
    FoundMark mark;
    const cv::Point2d offset(window.x, window.y);
    mark.centre = cv::Point2d(moments.m10 / moments.m00, moments.m01 / moments.m00) + offset;
    mark.side = std::sqrt(moments.m00);
    cv::Point2f corners[4];
    cv::minAreaRect(*largest).points(corners);
    for (std::size_t i = 0; i < 4; ++i)
        mark.corners[i] = cv::Point2d(corners[i]) + offset;

    // The inside only: the edge pixels are part paper.
    cv::Mat inside = cv::Mat::zeros(patch.size(), CV_8UC1);
    cv::drawContours(inside, contours, int(largest - contours.begin()), 255, cv::FILLED);
    const int shrink = std::max(1, int(mark.side / 4));
    cv::erode(inside, inside,
              cv::getStructuringElement(cv::MORPH_RECT, {2 * shrink + 1, 2 * shrink + 1}));
    if (cv::countNonZero(inside) == 0)
        return std::nullopt;
    mark.inkLevel = cv::mean(patch, inside)[0];
    return mark;
}

} // namespace

std::optional<std::array<FoundMark, 4>> findCornerMarks(const cv::Mat &grey, const MarkShape &shape)
{
    const double scale = std::min(1.0, SearchLength / std::max(grey.cols, grey.rows));
    cv::Mat small;
    cv::resize(grey, small, cv::Size(), scale, scale, cv::INTER_AREA);
    const std::vector<Blob> blobs = solidSquares(small);

    // Each corner's candidates are the blobs that lie furthest towards it.
    const cv::Point2d towards[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::array<std::vector<const Blob *>, 4> candidates;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        std::vector<const Blob *> &list = candidates[corner];
        for (const Blob &blob : blobs)
            list.push_back(&blob);
        const std::size_t kept = std::min<std::size_t>(list.size(), CandidatesPerCorner);
        std::partial_sort(list.begin(), list.begin() + std::ptrdiff_t(kept), list.end(),
                          [&](const Blob *a, const Blob *b) {
                              return a->centre.dot(towards[corner]) >
                                     b->centre.dot(towards[corner]);
                          });
        list.resize(kept);
    }

    double best = 0.6; // beyond this the four blobs are not the sheet's marks
    std::optional<std::array<const Blob *, 4>> chosen;
    for (const Blob *a : candidates[0])
        for (const Blob *b : candidates[1])
            for (const Blob *c : candidates[2])
                for (const Blob *d : candidates[3]) {
                    const std::array<const Blob *, 4> corners = {a, b, c, d};
                    const double score = mismatch(corners, shape);
                    if (score < best) {
                        best = score;
                        chosen = corners;
                    }
                }
    if (!chosen)
        return std::nullopt;

    std::array<FoundMark, 4> marks;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Blob &blob = *(*chosen)[corner];
        const std::optional<FoundMark> mark = refine(grey, blob.centre / scale, blob.side / scale);
        if (!mark)
            return std::nullopt;
        marks[corner] = *mark;
    }
    return marks;
}
