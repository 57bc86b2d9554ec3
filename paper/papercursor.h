#pragma once

#include <QTextCursor>

class QTextDocument;
class QTextTable;

// Writes the paper document block by block, in the few looks it uses.
class PaperCursor
{
public:
    enum class Look { Plain, Bold, Italic, Title };
    enum class Start { SamePage, NewPage };

    explicit PaperCursor(QTextDocument &document);

    // Starts a paragraph; the first one takes over the document's empty first block.
    void paragraph(Qt::Alignment alignment = Qt::AlignLeft, Start start = Start::SamePage,
                   qreal indent = 0, qreal spaceAbove = 0);
    void write(const QString &text, Look look = Look::Plain);
    // A centred heading paragraph of its own.
    void heading(const QString &text, Start start = Start::SamePage);

    QTextCursor &raw() { return m_cursor; }
    QTextDocument &document() const { return *m_cursor.document(); }

private:
    QTextCursor m_cursor;
    bool m_fresh = true;
};

void writeCell(QTextTable &table, int row, int column, const QString &text,
               Qt::Alignment alignment = Qt::AlignLeft);
