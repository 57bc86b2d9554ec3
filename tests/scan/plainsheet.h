#pragma once

#include "scan/cornermarks.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

// A bare A4 page for trying the reading's parts on their own: four corner marks, a row of boxes
// and a QR code, at places in the sheet's millimetres (from the top left mark's centre).
struct PlainSheet
{
    static constexpr double MarginMm = 12; // from the paper's edge to a mark's centre
    MarkShape marks{6, 210 - 2 * MarginMm, 297 - 2 * MarginMm};
    QRectF qrCode{130, 5, 30, 30};
    std::vector<QRectF> boxes;

    PlainSheet();
    // The paper's own rectangle in the sheet's millimetres.
    QRectF paper() const;
    QImage draw(double dotsPerInch, const QString &qrText) const;
};
