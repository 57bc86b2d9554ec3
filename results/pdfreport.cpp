/*
 * Builds the report as one HTML string and renders it to PDF through a QTextDocument. Tables
 * become HTML in htmlTable, while charts are stored in the document as named images that the HTML
 * refers to. The order in which resultsPdf appends the pieces is the order on the pages.
 */
#include "results/pdfreport.h"

#include "paper/paperpdf.h"
#include "results/classtables.h"
#include "results/reportcharts.h"

#include <QFont>
#include <QTextDocument>
#include <QUrl>

namespace {

QString htmlTable(const ResultsTable &table)
{
    // The title, the column names and the cells are escaped, since a "<" or "&" in a name would
    // otherwise be read as markup.
    QString html = QStringLiteral("<h2>%1</h2><table border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\" width=\"100%\"><tr>")
                       .arg(table.title.toHtmlEscaped());
    for (const QString &column : table.columns)
        html += QStringLiteral("<th>%1</th>").arg(column.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const std::vector<TableCell> &row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const TableCell &cell : row) {
            // Both values go into one arg call, so a cell whose text contains "%1" is not itself
            // filled in.
            html += QStringLiteral("<td align=\"%1\">%2</td>")
                        .arg(cell.isNumber() ? QStringLiteral("right") : QStringLiteral("left"),
                             cell.text().toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString picture(QTextDocument &document, const QString &name, const QImage &image)
{
    // The img tag finds the picture by this name, so each picture needs its own; a second one
    // under the same name would replace the first.
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return QStringLiteral("<p><img src=\"%1\" width=\"480\"></p>").arg(name);
}

} // namespace

QByteArray resultsPdf(const ResultsGroup &group, const ClassAnalysis &analysis)
{
    QTextDocument document;
    // Small enough for the students' ten columns to fit the width of the page.
    QFont font = document.defaultFont();
    font.setPointSizeF(7.5);
    document.setDefaultFont(font);
    QString html = QStringLiteral("<h1>%1</h1>").arg(group.testName.toHtmlEscaped());
    html += htmlTable(summaryTable(group, analysis));
    html += QStringLiteral("<h2>Оценки</h2>") +
            picture(document, QStringLiteral("grades.png"), gradeChart(analysis.test));
    html += htmlTable(studentsTable(group, analysis));
    // Left out when there are none, so the report has no heading over an empty table.
    if (!analysis.unfinished.empty())
        html += htmlTable(unfinishedTable(group, analysis));
    html += htmlTable(questionsTable(analysis));
    html += QStringLiteral("<h2>Трудность и дискриминация</h2>") +
            picture(document, QStringLiteral("questions.png"), questionChart(analysis.questions));
    html += htmlTable(responsesTable(analysis));
    // Set once, after both picture calls have added their images to the document.
    document.setHtml(html);
    return renderPdf(document, PaperSize::A4, group.testName);
}
