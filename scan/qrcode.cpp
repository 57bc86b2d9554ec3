/*
 * Looks for a QR code in part of a grey image with ZXing and reports its text, centre and
 * orientation.
 */
#include "scan/qrcode.h"

#include <ZXing/ReadBarcode.h>

std::optional<QrReading> readQrCode(const cv::Mat &grey, const cv::Rect &region)
{
    const cv::Rect inside = region & cv::Rect(0, 0, grey.cols, grey.rows);
    if (inside.empty())
        return std::nullopt;
    const cv::Mat part = grey(inside);
    // part shares grey's memory, so its rows can lie further apart than its width and the step
    // must be passed.
    const ZXing::ImageView view(part.data, part.cols, part.rows, ZXing::ImageFormat::Lum,
                                int(part.step));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true).setTryRotate(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    QrReading reading;
    reading.text = QString::fromStdString(result.text());
    const ZXing::Position &position = result.position();
    const ZXing::PointI centre = position.topLeft() + position.bottomRight();
    // The centre is still the sum of two opposite corners, hence the halving; the offset leads
    // back to grey's pixels.
    reading.centre = cv::Point2d(centre.x / 2.0 + inside.x, centre.y / 2.0 + inside.y);
    // Brings negative angles into 0 to 359: -90 becomes 270.
    reading.orientation = (result.orientation() + 360) % 360;
    return reading;
}
