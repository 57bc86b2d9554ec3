#pragma once

#include "paper/sheetlayout.h"

#include <QString>

class QPainter;

// What a sheet page says besides its boxes.
struct SheetWording
{
    QString testName;
    QString caption; // the sheet, the variant and the page, in one line
    QString code;    // the text of the page's QR code
};

// Draws one sheet page as sheetlayout.h places it, on a page of pageMillimetres whose top left
// corner is painter's origin, in layout dots (pagesetup.h).
void drawSheetPage(QPainter &painter, const QSizeF &pageMillimetres, const SheetPage &page,
                   const SheetWording &wording);
