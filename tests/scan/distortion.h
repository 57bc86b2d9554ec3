#pragma once

#include <opencv2/core.hpp>
#include <random>

// What happens to a sheet between the printer and the file: how it lies on the scanner or in
// front of a phone, and what the device and its compression do to it.
struct Distortion
{
    double rotationDegrees = 0;
    double scale = 1;
    double tiltDegrees = 0; // a phone held at this angle to the sheet
    bool upsideDown = false;
    bool unevenLight = false;
    double blurSigma = 0;  // in pixels
    double noiseSigma = 0; // in grey levels
    int jpegQuality = 0;   // 0 keeps the page lossless
};

// The page as it comes back, on a canvas a little larger than itself.
cv::Mat distortPage(const cv::Mat &grey, const Distortion &distortion, std::mt19937 &random);
