/*
 * Fills a text document through one cursor: paragraph opens a block with its layout, and write
 * adds text to it. Each write passes a complete character format, so a bold or title look does not
 * carry over into the next text.
 */
#include "paper/papercursor.h"

#include <QTextDocument>
#include <QTextTable>

namespace {

QTextCharFormat charFormat(PaperCursor::Look look, const QFont &base)
{
    QTextCharFormat format;
    switch (look) {
    case PaperCursor::Look::Plain:
        break;
    case PaperCursor::Look::Bold:
        format.setFontWeight(QFont::Bold);
        break;
    case PaperCursor::Look::Italic:
        format.setFontItalic(true);
        break;
    case PaperCursor::Look::Title:
        format.setFontWeight(QFont::Bold);
        format.setFontPointSize(base.pointSizeF() * 1.3);
        break;
    }
    return format;
}

} // namespace

PaperCursor::PaperCursor(QTextDocument &document) : m_cursor(&document)
{
}

void PaperCursor::paragraph(Qt::Alignment alignment, Start start, qreal indent, qreal spaceAbove)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setLeftMargin(indent);
    format.setTopMargin(spaceAbove);
    if (start == Start::NewPage)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // A new document already holds one empty block, and inserting another would leave a blank line
    // at the top. Only paragraph clears the flag, so it should be called before the first write.
    if (m_fresh)
        m_cursor.setBlockFormat(format);
    else
        m_cursor.insertBlock(format, QTextCharFormat());
    m_fresh = false;
}

void PaperCursor::write(const QString &text, Look look)
{
    // Line breaks inside a text stay within its paragraph.
    QString flowing = text;
    // The pairs go first; otherwise replacing the line feed alone would leave a stray carriage
    // return before each separator.
    flowing.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    flowing.replace(u'\n', QChar::LineSeparator);
    m_cursor.insertText(flowing, charFormat(look, document().defaultFont()));
}

void PaperCursor::heading(const QString &text, Start start)
{
    paragraph(Qt::AlignHCenter, start);
    write(text, Look::Title);
}

void writeCell(QTextTable &table, int row, int column, const QString &text, Qt::Alignment alignment)
{
    // Text goes in at the start of the cell, ahead of anything already there.
    QTextCursor cell = table.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat format;
    format.setAlignment(alignment);
    cell.setBlockFormat(format);
    cell.insertText(text);
}
