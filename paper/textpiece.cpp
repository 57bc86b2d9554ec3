#include "paper/textpiece.h"

#include "model/linebreaks.h"
#include "paper/pagesetup.h"

#include <QFontMetricsF>
#include <QTextOption>

namespace {

// Line breaks inside a text stay within its paragraph.
QString flowing(const QString &text)
{
    // A Unicode line separator makes QTextLayout start a new line without ending the paragraph.
    const QChar lineSeparator(QChar::LineSeparator);
    return withLineBreaks(text, QStringView(&lineSeparator, 1));
}

} // namespace

TextPiece::TextPiece(const QString &text, const QFont &font, qreal width, Qt::Alignment alignment)
    : m_layout(std::make_unique<QTextLayout>(flowing(text), font, &layoutDevice()))
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    // Each drawing thread lays the whole booklet out but draws only some of its pages: the glyphs
    // are shaped again, once, for the text drawn, rather than held for all of it.
    m_layout->setCacheEnabled(false);
    m_layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        m_naturalWidth += line.naturalTextWidth();
    }
    m_layout->endLayout();
}

qreal TextPiece::lineHeight(int line) const
{
    return m_layout->lineAt(line).height();
}

qreal TextPiece::height() const
{
    const int lines = lineCount();
    if (lines == 0)
        return 0;
    const QTextLine last = m_layout->lineAt(lines - 1);
    return last.y() + last.height();
}

void TextPiece::drawLine(QPainter &painter, int line, qreal left, qreal top) const
{
    const QTextLine textLine = m_layout->lineAt(line);
    // Drawing adds the line's own y to the point given, so it is subtracted first: a line at y 40
    // wanted at top 100 is drawn from 60.
    textLine.draw(&painter, QPointF(left, top - textLine.y()));
}
