#include "paper/paperpdf.h"

#include "paper/pagesetup.h"
#include "testfile/atomicfile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <functional>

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

namespace {

// A whole sheet of paper to draw on, without margins of the writer's own.
QByteArray writePdf(const QPageSize &paper, const QString &title,
                    const std::function<void(QPdfWriter &)> &draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(int(LayoutDotsPerInch));
        writer.setPageSize(paper);
        writer.setPageMargins(QMarginsF());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvex"));
        draw(writer);
    }
    return bytes;
}

} // namespace

QByteArray renderPdf(const Booklet &booklet, const QString &title)
{
    return writePdf(QPageSize(booklet.paperMillimetres, QPageSize::Millimeter), title,
                    [&booklet](QPdfWriter &writer) { printBooklet(booklet, writer); });
}

QByteArray renderPdf(const QTextDocument &document, PaperSize paper, const QString &title)
{
    return writePdf(QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4),
                    title, [&document](QPdfWriter &writer) { document.print(&writer); });
}

QStringList savePaperPdf(const TTest &test, const PaperOptions &options, const QString &path)
{
    const Booklet booklet = buildBooklet(test, options);
    writeFileOrThrow(path, renderPdf(booklet, test.TestName));
    return booklet.problems;
}
