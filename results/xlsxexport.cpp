/*
 * Writes the tables as sheets of a workbook in a temporary folder and returns the finished file's
 * bytes. The workbook must be closed before the file is read, since closing is what writes it out.
 * Errors from creating or closing the workbook become AppError.
 */
#include "results/xlsxexport.h"

#include "model/apperror.h"
#include "testfile/wholefile.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <xlsxwriter.h>

namespace {

// libxlsxwriter 1.1.4 writes only to a named file, so the workbook is built in a folder of its
// own and its bytes taken from there, leaving the writing of the real file to the one writer.
class Workbook
{
public:
    explicit Workbook(const QString &path) : m_book(workbook_new(path.toLocal8Bit().constData()))
    {
        if (!m_book)
            throw AppError(AppError::Kind::CannotWrite,
                           Messages::cannotCreateFile(path, QStringLiteral("libxlsxwriter")));
    }
    ~Workbook()
    {
        // Reached with a live book only when an exception left before close(), which otherwise
        // clears the pointer.
        if (m_book)
            workbook_close(m_book);
    }
    // A copy would close the same workbook twice.
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    lxw_workbook *get() const { return m_book; }
    lxw_error close()
    {
        lxw_error error = workbook_close(m_book);
        // workbook_close frees the workbook even when it reports an error, so the pointer must not
        // be used again.
        m_book = nullptr;
        return error;
    }

private:
    lxw_workbook *m_book;
};

// The formats of the cells, made once for the workbook: one per number of decimals.
struct CellFormats
{
    // The formats belong to the workbook and are freed with it, so this struct must not be used
    // after close().
    explicit CellFormats(lxw_workbook *book) : bold(workbook_add_format(book))
    {
        format_set_bold(bold);
        for (std::size_t decimals = 0; decimals < numbers.size(); ++decimals) {
            numbers[decimals] = workbook_add_format(book);
            // Two decimals give "0.00"; zero gets no point at all.
            const QByteArray pattern =
                decimals == 0 ? QByteArray("0") : "0." + QByteArray(qsizetype(decimals), '0');
            format_set_num_format(numbers[decimals], pattern.constData());
        }
    }

    lxw_format *number(int decimals) const
    {
        // More than 3 decimals use the last format, and so does a negative count, which becomes a
        // huge unsigned value in the cast.
        return numbers[std::clamp<std::size_t>(std::size_t(decimals), 0, numbers.size() - 1)];
    }

    lxw_format *bold;
    std::array<lxw_format *, 4> numbers{};
};

void writeSheet(lxw_workbook *book, const ResultsTable &table, const CellFormats &formats)
{
    lxw_worksheet *sheet = workbook_add_worksheet(book, table.title.toUtf8().constData());
    for (qsizetype c = 0; c < table.columns.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), table.columns[c].toUtf8().constData(),
                               formats.bold);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Row 0 holds the headings, so the data start one row lower.
        const auto row = lxw_row_t(r + 1);
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const TableCell &cell = table.rows[r][c];
            // A missing figure is a number without a value, so it goes to the text branch and is
            // written as its placeholder.
            if (cell.isNumber() && cell.value.isValid()) {
                worksheet_write_number(sheet, row, lxw_col_t(c), cell.value.toDouble(),
                                       formats.number(cell.decimals));
            } else {
                worksheet_write_string(sheet, row, lxw_col_t(c), cell.text().toUtf8().constData(),
                                       nullptr);
            }
        }
    }
}

} // namespace

QByteArray xlsxBytes(const std::vector<ResultsTable> &tables)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.xlsx"));
    Workbook book(path);
    const CellFormats formats(book.get());
    for (const ResultsTable &table : tables)
        writeSheet(book.get(), table, formats);
    if (const lxw_error error = book.close(); error != LXW_NO_ERROR)
        throw AppError(AppError::Kind::CannotWrite,
                       Messages::cannotCreateFile(path, QString::fromUtf8(lxw_strerror(error))));
    // The bytes are read into memory before the temporary folder is removed on return.
    return readWholeFile(path);
}
