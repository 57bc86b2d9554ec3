#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of a PDF as pdftotext (poppler-utils) reads it back in its layout, one entry per page. A
// PDF that cannot be read gives a single entry saying so, which no expected text matches.
QStringList pdfPages(const QByteArray &pdf);
