/*
 * Turns a table into CSV bytes: each cell's text is quoted if it needs it and joined into a line,
 * with the column names passing through the same steps as the rows.
 */
#include "results/csvexport.h"

namespace {

QString field(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    // Quotes inside the text are doubled, so a"b is written as "a""b".
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString line(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &text : fields)
        quoted << field(text);
    return quoted.join(u';') + QStringLiteral("\r\n");
}

} // namespace

QByteArray csvBytes(const ResultsTable &table)
{
    QString text = line(table.columns);
    for (const std::vector<TableCell> &row : table.rows) {
        QStringList fields;
        for (const TableCell &cell : row)
            fields << cell.text();
        text += line(fields);
    }
    return "\xEF\xBB\xBF" + text.toUtf8();
}
