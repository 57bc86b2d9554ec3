#pragma once

#include "paper/paperoptions.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>

class QPaintDevice;

// The paper test is laid out once at this resolution, the one printers and PDF files use, and
// drawn unchanged on every device; a device of another resolution scales it.
constexpr qreal LayoutDotsPerInch = 1200;

qreal dotsFromMillimetres(qreal millimetres);

// A paint device of the layout's resolution that text can be measured on from any thread.
const QPaintDevice &layoutDevice();

// Where things go on a page, in layout dots from the page's top left corner.
struct PageSetup
{
    QSizeF paperMillimetres;
    QRectF header;  // the running line: test, variant, page
    QRectF content; // below it, down to the bottom margin
};

PageSetup pageSetup(PaperSize paper);

// The few looks the paper uses, at normal or large size.
struct PaperFonts
{
    QFont body;
    QFont bold;
    QFont italic;
    QFont title;
    QFont running; // the running header line
};

PaperFonts paperFonts(bool large);
