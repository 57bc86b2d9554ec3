/*
 * Draws a synthetic A4 page with QPainter: corner marks, a row of boxes and a QR code. The painter
 * is scaled and shifted once, after which each shape is placed in the sheet's millimetres, the
 * same coordinates that paper() and the boxes use.
 */
#include "plainsheet.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

PlainSheet::PlainSheet()
{
    for (int i = 0; i < 6; ++i)
        boxes.emplace_back(30 + i * 8.0, 60, 5, 5);
}

QRectF PlainSheet::paper() const
{
    return {-MarginMm, -MarginMm, 210, 297};
}

QImage PlainSheet::draw(double dotsPerInch, const QString &qrText) const
{
    const double perMm = dotsPerInch / 25.4;
    QImage image(int(210 * perMm), int(297 * perMm), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(perMm, perMm);
    // Comes after the scaling, so the shift is in millimetres: the mark centred on (0, 0) lands 12
    // mm from both paper edges.
    painter.translate(MarginMm, MarginMm);
    const double half = marks.side / 2;
    for (const QPointF centre :
         {QPointF(0, 0), QPointF(marks.spanWidth, 0), QPointF(marks.spanWidth, marks.spanHeight),
          QPointF(0, marks.spanHeight)})
        painter.fillRect(QRectF(centre - QPointF(half, half), QSizeF(marks.side, marks.side)),
                         Qt::black);
    painter.setPen(QPen(Qt::black, 0.3));
    for (const QRectF &box : boxes)
        painter.drawRect(box);

    // With no margin and no size asked for, the matrix has one bit per module; 25 modules across
    // the 30 mm code would make each 1.2 mm.
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setMargin(0)
                                      .encode(qrText.toStdString(), 0, 0);
    const double module = qrCode.width() / bits.width();
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            if (bits.get(x, y))
                painter.fillRect(
                    QRectF(qrCode.x() + x * module, qrCode.y() + y * module, module, module),
                    Qt::black);
    return image;
}
