#pragma once

#include <QByteArray>

#include <vector>

// Joins PDF files that QPdfWriter wrote into one, their pages in the order given; the document's
// title is the first file's. A picture that several files embed is embedded once, and each file's
// fonts keep a subset name of their own. Throws AppError (BadFormat) on a file that is not a sound
// PDF, one that would need repairing included.
QByteArray joinPdfFiles(const std::vector<QByteArray> &files);
