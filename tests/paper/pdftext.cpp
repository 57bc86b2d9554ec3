/*
 * Extracts text by running pdftotext on a temporary copy of the PDF and splitting its standard
 * output at form feeds.
 */
#include "tests/paper/pdftext.h"

#include "tests/support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>

QStringList pdfPages(const QByteArray &pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paper.pdf"));
    if (!writeBytes(path, pdf))
        return {QStringLiteral("<cannot write the PDF>")};
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // A missing program, a run over 60 seconds, a crash and a nonzero exit all end in one entry
    // carrying the error text.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return {QStringLiteral("<pdftotext failed: ") + tool.errorString() +
                QString::fromUtf8(tool.readAllStandardError()) + u'>'};
    // Blank pages in the middle keep their entries, so index p stays page p + 1.
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\f');
    // pdftotext ends its last page with a form feed too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
