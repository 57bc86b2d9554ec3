#pragma once

#include "model/test.h"
#include "paper/paperoptions.h"

#include <QByteArray>
#include <QStringList>

class QPagedPaintDevice;
class QTextDocument;

// Lays document out on device's pages, with a page number on each.
void printDocument(const QTextDocument &document, QPagedPaintDevice &device);

// The document as PDF bytes on paper of the given size, its fonts embedded.
QByteArray renderPdf(const QTextDocument &document, PaperSize paper, const QString &title);

// Writes the paper test to a PDF file at path, replacing any file there only when complete.
// Returns the sentences about pictures that could not be printed. Throws AppError
// "Cannot create file…" when the file cannot be written.
QStringList savePaperPdf(const TTest &test, const PaperOptions &options, const QString &path);
