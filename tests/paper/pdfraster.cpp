/*
 * Checks a PDF as pictures by handing it to command-line tools. Each function writes its input
 * into a temporary folder, runs one tool through the shared runner and converts the tool's
 * standard output into its result. The folder disappears on return, so the output is taken in full
 * before that.
 */
#include "tests/paper/pdfraster.h"

#include "tests/support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs a tool to its end; its standard output, or nothing when it fails.
std::optional<QByteArray> runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // A tool that cannot start or is still running after 60 seconds fails here just like one with
    // a nonzero exit code.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}

} // namespace

QImage renderedPage(const QByteArray &pdf, int page, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paper.pdf"));
    if (!writeBytes(path, pdf))
        return {};
    // The same number as first and last page limits the output to one image, which pdftoppm writes
    // to standard output when no output name is given.
    const QString number = QString::number(page);
    const std::optional<QByteArray> image =
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"),
                 QStringLiteral("-f"), number, QStringLiteral("-l"), number, path});
    if (!image)
        return {};
    return QImage::fromData(*image, "PGM");
}

QStringList drawnPictureObjects(const QByteArray &pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paper.pdf"));
    if (!writeBytes(path, pdf))
        return {QStringLiteral("<cannot write the PDF>")};
    const std::optional<QByteArray> listing =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!listing)
        return {QStringLiteral("<pdfimages failed>")};
    // Two heading lines, then: page num type width height color comp bpc enc interp object ...
    QStringList objects;
    const QStringList lines = QString::fromUtf8(*listing).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(u' ');
        // Masks are listed with another type and are skipped; field 10 is the object number.
        if (fields.size() > 10 && fields[2] == QStringLiteral("image"))
            objects << fields[10];
    }
    return objects;
}

QString decodedQrCode(const QImage &image)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.png"));
    if (!image.save(path, "PNG"))
        return QStringLiteral("<cannot write the page>");
    const std::optional<QByteArray> text =
        runTool(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    // zbarimg exits with a nonzero code when it finds no symbol, so that case arrives as a failed
    // run.
    if (!text)
        return QStringLiteral("<zbarimg found no code>");
    return QString::fromUtf8(*text).trimmed();
}
