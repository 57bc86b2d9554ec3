#include "paper/answersheet.h"

#include "paper/answerletters.h"
#include "paper/titleblock.h"

#include <QTextTable>

namespace {

constexpr int LetterColumns = MaxAnswers;

QTextTableFormat gridFormat()
{
    QTextTableFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setBorderCollapse(true);
    format.setBorder(1);
    format.setCellPadding(3);
    format.setHeaderRowCount(1);
    QList<QTextLength> widths{QTextLength(QTextLength::FixedLength, 48)};
    for (int c = 0; c < LetterColumns; ++c)
        widths << QTextLength(QTextLength::FixedLength, 36);
    format.setColumnWidthConstraints(widths);
    return format;
}

void shade(QTextTable &table, int row, int column)
{
    QTextTableCellFormat format = table.cellAt(row, column).format().toTableCellFormat();
    format.setBackground(Qt::lightGray);
    table.cellAt(row, column).setFormat(format);
}

} // namespace

void writeAnswerSheet(PaperCursor &cursor, const TTest &test, const PaperVariant &variant,
                      int number)
{
    cursor.heading(QStringLiteral("Бланк ответов"), PaperCursor::Start::NewPage);
    writeTitleBlock(cursor, test, number);
    cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, 0, 8);
    cursor.write(QStringLiteral("Отметьте верные ответы крестиком."), PaperCursor::Look::Italic);
    cursor.paragraph();

    const int rows = int(variant.size()) + 1;
    QTextTable *table = cursor.raw().insertTable(rows, LetterColumns + 1, gridFormat());
    writeCell(*table, 0, 0, QStringLiteral("№"), Qt::AlignHCenter);
    for (int c = 1; c <= LetterColumns; ++c)
        writeCell(*table, 0, c, answerLetter(c), Qt::AlignHCenter);
    for (int row = 1; row < rows; ++row) {
        writeCell(*table, row, 0, QString::number(row), Qt::AlignHCenter);
        for (int c = int(variant[row - 1].answers.size()) + 1; c <= LetterColumns; ++c)
            shade(*table, row, c);
    }
    cursor.raw().movePosition(QTextCursor::End);
}
