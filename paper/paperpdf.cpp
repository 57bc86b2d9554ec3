#include "paper/paperpdf.h"

#include "paper/pagesetup.h"
#include "testfile/atomicfile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

void printBooklet(const Booklet &booklet, QPagedPaintDevice &device)
{
    QPainter painter(&device);
    const qreal scaleX = device.logicalDpiX() / LayoutDotsPerInch;
    const qreal scaleY = device.logicalDpiY() / LayoutDotsPerInch;
    bool first = true;
    for (const auto &page : booklet.pages) {
        if (!first)
            device.newPage();
        first = false;
        painter.save();
        painter.scale(scaleX, scaleY);
        page(painter);
        painter.restore();
    }
}

QByteArray renderPdf(const Booklet &booklet, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(int(LayoutDotsPerInch));
        writer.setPageSize(QPageSize(booklet.paperMillimetres, QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvex"));
        printBooklet(booklet, writer);
    }
    return bytes;
}

QStringList savePaperPdf(const TTest &test, const PaperOptions &options, const QString &path)
{
    const Booklet booklet = buildBooklet(test, options);
    writeFileOrThrow(path, renderPdf(booklet, test.TestName));
    return booklet.problems;
}
