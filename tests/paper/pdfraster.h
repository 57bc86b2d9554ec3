#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// One page of a PDF as pdftoppm (poppler-utils) renders it, in grey; a null image when it cannot.
QImage renderedPage(const QByteArray &pdf, int page, int dotsPerInch);

// The text of the QR code zbarimg (zbar-tools) finds in image; what went wrong when it finds none.
QString decodedQrCode(const QImage &image);
