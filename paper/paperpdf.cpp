#include "paper/paperpdf.h"

#include "paper/booklet.h"
#include "testfile/atomicfile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

void printDocument(const QTextDocument &document, QPagedPaintDevice &device)
{
    // Printing a document without a page size of its own cuts a copy of it into the device's
    // pages and numbers them.
    document.print(&device);
}

QByteArray renderPdf(const QTextDocument &document, PaperSize paper, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(
            QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvex"));
        printDocument(document, writer);
    }
    return bytes;
}

QStringList savePaperPdf(const TTest &test, const PaperOptions &options, const QString &path)
{
    const Booklet booklet = buildBooklet(test, options);
    const QByteArray pdf = renderPdf(*booklet.document, options.paper, test.TestName);
    writeFileOrThrow(path, pdf);
    return booklet.problems;
}
