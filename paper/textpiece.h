#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

// A paragraph laid out once, at the layout's resolution, into lines of a given width; drawn line
// by line wherever the pages put them, as often as variants need it.
class TextPiece
{
public:
    TextPiece(const QString &text, const QFont &font, qreal width,
              Qt::Alignment alignment = Qt::AlignLeft);

    int lineCount() const { return m_layout->lineCount(); }
    qreal lineHeight(int line) const;
    qreal height() const;
    // The width of the text as one line, however narrow the piece.
    qreal naturalWidth() const { return m_naturalWidth; }
    // Draws a line with its top at top and the piece's left edge at left.
    void drawLine(QPainter &painter, int line, qreal left, qreal top) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_naturalWidth = 0;
};
