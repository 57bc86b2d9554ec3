#include "distortion.h"

#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr double Degree = 3.14159265358979323846 / 180;

// Where the page's corners land: turned and scaled about its centre, then seen by a camera tilted
// about the horizontal axis, so that the top edge comes out shorter than the bottom one.
std::array<cv::Point2f, 4> landedCorners(cv::Size size, const Distortion &d)
{
    const double w = size.width;
    const double h = size.height;
    const double focal = 1.5 * std::max(w, h);
    const cv::Point2d corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    std::array<cv::Point2f, 4> landed;
    const double turn = d.rotationDegrees * Degree + (d.upsideDown ? 180 * Degree : 0);
    const double tilt = d.tiltDegrees * Degree;
    for (std::size_t i = 0; i < 4; ++i) {
        const cv::Point2d p = (corners[i] - cv::Point2d(w / 2, h / 2)) * d.scale;
        const cv::Point2d turned(p.x * std::cos(turn) - p.y * std::sin(turn),
                                 p.x * std::sin(turn) + p.y * std::cos(turn));
        const double y = turned.y * std::cos(tilt);
        const double depth = focal + turned.y * std::sin(tilt);
        landed[i] = cv::Point2f(float(turned.x * focal / depth), float(y * focal / depth));
    }
    return landed;
}

} // namespace

cv::Mat distortPage(const cv::Mat &grey, const Distortion &d, std::mt19937 &random)
{
    std::array<cv::Point2f, 4> landed = landedCorners(grey.size(), d);
    const cv::Rect2f bounds =
        cv::boundingRect(std::vector<cv::Point2f>(landed.begin(), landed.end()));
    const float margin = float(grey.cols) * 0.04f;
    for (cv::Point2f &p : landed)
        p += cv::Point2f(margin - bounds.x, margin - bounds.y);
    const cv::Point2f source[4] = {
        {0, 0}, {float(grey.cols), 0}, {float(grey.cols), float(grey.rows)}, {0, float(grey.rows)}};
    const cv::Size canvas(int(bounds.width + 2 * margin), int(bounds.height + 2 * margin));
    cv::Mat page;
    // A phone sees the desk around the sheet; a scanner its white lid.
    const double background = d.tiltDegrees != 0 ? 90 : 250;
    cv::warpPerspective(grey, page, cv::getPerspectiveTransform(source, landed.data()), canvas,
                        cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(background));
    if (d.unevenLight) {
        // Light falling off from one corner to the other, as from a desk lamp.
        const cv::Mat corners = (cv::Mat_<float>(2, 2) << 0.7f, 0.85f, 0.85f, 1.0f);
        cv::Mat light;
        cv::resize(corners, light, page.size(), 0, 0, cv::INTER_LINEAR);
        cv::Mat shaded;
        page.convertTo(shaded, CV_32F);
        cv::multiply(shaded, light, shaded);
        shaded.convertTo(page, CV_8U);
    }
    if (d.blurSigma > 0)
        cv::GaussianBlur(page, page, cv::Size(), d.blurSigma);
    if (d.noiseSigma > 0) {
        cv::Mat noise(page.size(), CV_16S);
        cv::theRNG().state = random();
        cv::randn(noise, 0, d.noiseSigma);
        cv::add(page, noise, page, cv::noArray(), CV_8U);
    }
    if (d.jpegQuality > 0) {
        std::vector<uchar> bytes;
        cv::imencode(".jpg", page, bytes, {cv::IMWRITE_JPEG_QUALITY, d.jpegQuality});
        page = cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
    }
    return page;
}
