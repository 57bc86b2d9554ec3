/*
 * Reads exported results back with something other than the exporter: a small CSV splitter defined
 * here, and Python's openpyxl for the workbook. The fixture builds one group and its analysis, and
 * the tests pass both to exportResults with a file name whose extension picks the format. What
 * comes back is compared cell by cell with the tables built from the same data, so the tests judge
 * the writing of the figures and not the figures themselves. The PDF is checked by its opening
 * bytes alone.
 */
#include "model/apperror.h"
#include "results/classtables.h"
#include "results/csvexport.h"
#include "results/export.h"
#include "results/xlsxexport.h"
#include "tests/results/classfixture.h"
#include "tests/support/qtprinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// The fields of one CSV line as a spreadsheet splits them: ";" outside quotes, "" for a quote.
QStringList csvFields(const QString &line)
{
    // Starting with one empty field keeps back() valid and makes an empty line one empty field
    // rather than none.
    QStringList fields(1);
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // The doubled quote has to be tried before the single one, or it would close and reopen
        // the field and be lost. In "да""" the first two of the closing quotes add one quote to
        // the field and the third ends it.
        if (c == u'"' && quoted && i + 1 < line.size() && line[i + 1] == u'"') {
            fields.back() += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u';' && !quoted) {
            // A new field is opened at once, so a semicolon at the end of the line leaves an empty
            // last field.
            fields << QString();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Every sheet of the workbook at path, as openpyxl (python3-openpyxl) reads it back.
QJsonObject workbookAsPython(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral(SYSTEM_PYTHON3),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, json, openpyxl\n"
                                 "book = openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(json.dumps({s.title: [list(r) for r in "
                                 "s.iter_rows(values_only=True)] for s in book.worksheets}))\n"),
                  path});
    // This also fails when Python could not be started, and then the error text is empty; the
    // caller therefore looks for the key, not the text.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {{QStringLiteral("error"), QString::fromUtf8(python.readAllStandardError())}};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

class Exports : public testing::Test
{
protected:
    std::vector<ResultsTable> tables() const
    {
        return {summaryTable(m_group, m_analysis), studentsTable(m_group, m_analysis),
                questionsTable(m_analysis), responsesTable(m_analysis),
                unfinishedTable(m_group, m_analysis)};
    }

    QTemporaryDir m_dir;
    // Has to stay above m_analysis, whose initialiser reads it.
    ResultsGroup m_group = fixtureGroup();
    ClassAnalysis m_analysis = analyseClass(m_group.test, m_group.attempts, AttemptChoice::Best);
};

TEST_F(Exports, csvRoundTripsThroughQtsOwnReading)
{
    const QString path = m_dir.filePath(QStringLiteral("9А.csv"));
    exportResults(path, m_group, m_analysis);
    const QByteArray bytes = readBytes(path);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QTextStream stream(bytes);
    // The byte order mark tells Qt the encoding, as it tells a spreadsheet.
    stream.setAutoDetectUnicode(true);
    const ResultsTable table = studentsTable(m_group, m_analysis);
    EXPECT_EQ(csvFields(stream.readLine()), table.columns);
    // readLine drops the line ending, so one call gives one row as long as no cell holds a line
    // break. The \r\n itself is checked on the raw bytes afterwards.
    for (const std::vector<TableCell> &row : table.rows) {
        QStringList expected;
        for (const TableCell &cell : row)
            expected << cell.text();
        EXPECT_EQ(csvFields(stream.readLine()), expected);
    }
    // The loop would not notice surplus rows after the last expected one.
    EXPECT_TRUE(stream.atEnd());
    EXPECT_TRUE(bytes.contains("\r\n"));
}

TEST_F(Exports, csvQuotesWhatWouldSplitAField)
{
    const ResultsTable table{QStringLiteral("т"),
                             {QStringLiteral("a;b"), QStringLiteral("c")},
                             {{textCell(QStringLiteral("он сказал \"да\"")), numberCell(0.5, 2)},
                              {textCell(QStringLiteral("две\nстроки")), textCell(QString())}}};
    // mid(3) drops the three bytes of the byte order mark.
    const QString text = QString::fromUtf8(csvBytes(table).mid(3));
    // 0.5 with two decimals becomes 0,50. The line break inside a cell stays a bare \n while rows
    // end in \r\n, and the empty last cell leaves nothing after its semicolon.
    EXPECT_EQ(text, QStringLiteral("\"a;b\";c\r\n\"он сказал \"\"да\"\"\";0,50\r\n"
                                   "\"две\nстроки\";\r\n"));
    EXPECT_EQ(csvFields(QStringLiteral("\"он сказал \"\"да\"\"\";0,50")),
              (QStringList{QStringLiteral("он сказал \"да\""), QStringLiteral("0,50")}));
}

TEST_F(Exports, workbookHoldsTheSameFiguresForAnotherReader)
{
    const QString path = m_dir.filePath(QStringLiteral("9А.xlsx"));
    exportResults(path, m_group, m_analysis);
    const QJsonObject book = workbookAsPython(path);
    ASSERT_FALSE(book.contains(QStringLiteral("error")))
        << book.value("error").toString().toStdString();
    const std::vector<ResultsTable> expected = tables();
    // Sheets are looked up by title below, so their order is not checked; the count catches a
    // surplus one.
    ASSERT_EQ(book.size(), qsizetype(expected.size()));
    for (const ResultsTable &table : expected) {
        SCOPED_TRACE(table.title.toStdString());
        const QJsonArray rows = book.value(table.title).toArray();
        // The additional row holds the column names, which is why row r of the table is row r + 1
        // of the sheet.
        ASSERT_EQ(rows.size(), qsizetype(table.rows.size()) + 1);
        QStringList columns;
        for (const QJsonValue &name : rows[0].toArray())
            columns << name.toString();
        EXPECT_EQ(columns, table.columns);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const QJsonArray cells = rows[qsizetype(r) + 1].toArray();
            for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
                const TableCell &cell = table.rows[r][c];
                // An empty workbook cell arrives as null, which toString turns into an empty
                // string, so it matches a cell whose text is empty.
                const QJsonValue read = cells[qsizetype(c)];
                // The workbook keeps numbers to 16 digits.
                if (cell.isNumber() && cell.value.isValid())
                    EXPECT_NEAR(read.toDouble(), cell.value.toDouble(), 1e-12) << r << ':' << c;
                else
                    EXPECT_EQ(read.toString(), cell.text()) << r << ':' << c;
            }
        }
    }
}

TEST_F(Exports, pdfReportIsWrittenAndAnUnknownExtensionRefused)
{
    const QString pdf = m_dir.filePath(QStringLiteral("9А.pdf"));
    exportResults(pdf, m_group, m_analysis);
    EXPECT_TRUE(readBytes(pdf).startsWith("%PDF-"));
    const QString odt = m_dir.filePath(QStringLiteral("9А.odt"));
    EXPECT_THROW(exportResults(odt, m_group, m_analysis), AppError);
    // The refusal must leave nothing behind, not even an empty file.
    EXPECT_FALSE(QFileInfo::exists(odt));
}

} // namespace
