#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// One page of a PDF as pdftoppm (poppler-utils) renders it, in grey; a null image when it cannot.
QImage renderedPage(const QByteArray &pdf, int page, int dotsPerInch);

// The PDF object number of every picture drawn, one entry per drawing, as pdfimages lists them;
// a picture embedded once and drawn three times gives its number three times.
QStringList drawnPictureObjects(const QByteArray &pdf);

// The text of the QR code zbarimg (zbar-tools) finds in image; what went wrong when it finds none.
QString decodedQrCode(const QImage &image);
