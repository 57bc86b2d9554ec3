#pragma once

#include "model/test.h"
#include "paper/booklet.h"
#include "paper/paperoptions.h"

#include <QByteArray>
#include <QStringList>

class QPagedPaintDevice;
class QTextDocument;

// Draws the booklet's pages on device, which must print the whole sheet of paper (no margins of
// its own: the pages keep theirs); a device of another resolution than the layout's is scaled.
void printBooklet(const Booklet &booklet, QPagedPaintDevice &device);

// The booklet as PDF bytes, its fonts embedded.
QByteArray renderPdf(const Booklet &booklet, const QString &title);

// The whole paper test as PDF bytes, its pages drawn on threads threads at once, in runs that go
// to whichever thread asks next, and joined; the same pages whatever the count.
QByteArray renderPdf(const PaperMaterials &materials, int threads);

// How many threads the test is worth drawing on: one for a small test, the machine's cores (up
// to a few) for a large one.
int usefulThreadCount(const PaperMaterials &materials);

// A text document (a report) as PDF bytes on paper of the given size. Qt's own printing gives it
// margins of 2 cm; the writer adds none of its own on top.
QByteArray renderPdf(const QTextDocument &document, PaperSize paper, const QString &title);

// Writes the paper test to a PDF file at path, replacing any file there only when complete.
// Returns the sentences about texts printed cut short and pictures that could not be printed.
// Throws AppError "Не удалось записать файл «…»" when the file cannot be written, and as
// gatherPaperMaterials does.
QStringList savePaperPdf(const TTest &test, const PaperOptions &options, const QString &path);
