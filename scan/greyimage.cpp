/*
 * Converts between Qt images and 8-bit grey matrices; each direction wraps the source's pixels,
 * row stride included, then returns a deep copy that outlives the source.
 */
#include "scan/greyimage.h"

cv::Mat greyFromImage(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()),
                       std::size_t(grey.bytesPerLine()));
    return view.clone();
}

QImage imageFromGrey(const cv::Mat &grey)
{
    const QImage view(grey.data, grey.cols, grey.rows, qsizetype(grey.step),
                      QImage::Format_Grayscale8);
    return view.copy();
}
