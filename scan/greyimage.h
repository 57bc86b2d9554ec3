#pragma once

#include <QImage>

#include <opencv2/core.hpp>

// Pages are read as one channel of 8-bit grey: colour says nothing about a mark.
cv::Mat greyFromImage(const QImage &image);
QImage imageFromGrey(const cv::Mat &grey);
