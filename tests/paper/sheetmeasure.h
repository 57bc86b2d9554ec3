#pragma once

#include "paper/sheetlayout.h"

#include <QImage>
#include <QSizeF>

// Pages are rendered at this resolution to be measured, the one scanners commonly use.
constexpr int MeasuredDpi = 200;

// Checks, as test expectations, that a sheet page rendered at MeasuredDpi on paper of
// paperMillimetres shows its corner marks and every box in use (outlined), unused (shaded) and of
// the journal grid where page says, within half a millimetre.
void expectDrawnAsLaidOut(const QImage &image, const QSizeF &paperMillimetres,
                          const SheetPage &page);
