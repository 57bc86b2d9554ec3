#pragma once

#include <QString>

#include <opencv2/core.hpp>
#include <optional>

struct QrReading
{
    QString text;
    cv::Point2d centre; // in the pixels of the image read
    // Which way the code's top points, in degrees clockwise from the image's top: 180 on a page
    // read upside down.
    int orientation = 0;
};

// The QR code within region of grey, if one can be read there.
std::optional<QrReading> readQrCode(const cv::Mat &grey, const cv::Rect &region);
