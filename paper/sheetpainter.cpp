/*
 * Draws one answer-sheet page from the rectangles of a SheetPage. drawSheetPage makes a single
 * SheetCanvas, which shifts the frame to its place on the paper and turns millimetres into dots,
 * and passes it to a function for each part of the sheet. The parts are drawn in millimetres only,
 * so a change of place belongs in the layout, where a reader of scans finds it too.
 */
#include "paper/sheetpainter.h"

#include "paper/answerletters.h"
#include "paper/pagesetup.h"
#include "paper/qrsymbol.h"
#include "paper/textpiece.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr qreal ThinLine = 0.25;
constexpr qreal BoxLine = 0.35;
// The light margin a QR code needs on each side, counted in modules, so it grows and shrinks with
// them.
constexpr int QuietModules = 4;
const QColor Shaded(208, 208, 208);

// Draws in the frame's millimetres onto a painter in layout dots.
class SheetCanvas
{
public:
    SheetCanvas(QPainter &painter, const QSizeF &pageMillimetres)
        : m_painter(painter), m_origin(sheetOriginOnPage(pageMillimetres))
    {
    }

    // Only the position is moved by the origin; width and height are just scaled.
    QRectF toDots(const QRectF &mm) const
    {
        return {dotsFromMillimetres(mm.left() + m_origin.x()),
                dotsFromMillimetres(mm.top() + m_origin.y()), dotsFromMillimetres(mm.width()),
                dotsFromMillimetres(mm.height())};
    }

    void fill(const QRectF &mm, const QColor &colour) { m_painter.fillRect(toDots(mm), colour); }

    void outline(const QRectF &mm, qreal lineMillimetres)
    {
        // The pen runs along the middle of the rectangle's edge, so half the line falls outside: a
        // 5 mm box with a 0.35 mm line covers 5.35 mm.
        m_painter.setPen(QPen(Qt::black, dotsFromMillimetres(lineMillimetres)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(toDots(mm));
    }

    // One line, cut short to fit and centred on the area's height; or, wrapped, from its top.
    void write(const QRectF &mm, const QString &text, qreal emMillimetres, bool bold = false,
               Qt::Alignment alignment = Qt::AlignLeft, bool wrapped = false)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        // Millimetres to points, 72 to an inch of 25.4 mm: an em of 2.8 mm is about 7.9 points.
        font.setPointSizeF(emMillimetres * 72.0 / 25.4);
        font.setBold(bold);
        const QRectF area = toDots(mm);
        // Wrapped text is kept whole, and its height is not checked against the area, so a longer
        // wording can run out below it.
        const QString shown = wrapped ? text
                                      : QFontMetricsF(font, &layoutDevice())
                                            .elidedText(text, Qt::ElideRight, area.width());
        const TextPiece piece(shown, font, area.width(), alignment);
        m_painter.setPen(Qt::black);
        qreal top = wrapped ? area.top() : area.center().y() - piece.height() / 2;
        for (int line = 0; line < piece.lineCount(); ++line) {
            piece.drawLine(m_painter, line, area.left(), top);
            top += piece.lineHeight(line);
        }
    }

private:
    QPainter &m_painter;
    QPointF m_origin;
};

void drawCornerMarks(SheetCanvas &canvas, const SheetPage &page)
{
    // A mark is centred on its corner, so the one at (0, 0) reaches 3.5 mm outside the frame to
    // the left and above.
    const QPointF half(sheet::CornerMarkSide / 2, sheet::CornerMarkSide / 2);
    for (const QPointF &centre : page.cornerMarks)
        canvas.fill(QRectF(centre - half, centre + half), Qt::black);
}

void drawCode(SheetCanvas &canvas, const QRectF &area, const QString &text)
{
    const QrSymbol symbol(text);
    // The quiet zone is taken out of the area, not added around it. A symbol of 29 modules in 30
    // mm gets modules of 30 / (29 + 8), about 0.81 mm.
    const qreal module = area.width() / (symbol.size() + 2 * QuietModules);
    canvas.fill(area, Qt::white);
    const QPointF start = area.topLeft() + QPointF(module, module) * QuietModules;
    for (int y = 0; y < symbol.size(); ++y) {
        for (int x = 0; x < symbol.size(); ++x) {
            if (symbol.isDark(x, y))
                canvas.fill(QRectF(start.x() + x * module, start.y() + y * module, module, module),
                            Qt::black);
        }
    }
}

void drawHandwriting(SheetCanvas &canvas, const QRectF &area, const QString &label)
{
    canvas.outline(area, ThinLine);
    // Wrapped so that the label starts at the top of the area and leaves the space below it for
    // writing.
    canvas.write(area.adjusted(1, 0.6, -1, 0), label, 2.4, false, Qt::AlignLeft, true);
}

void drawJournal(SheetCanvas &canvas, const SheetPage &page)
{
    canvas.write(page.journalTitle, QStringLiteral("Номер по журналу"), 2.8, true);
    for (int digit = 0; digit < sheet::JournalDigits; ++digit) {
        const QRectF &tens = page.journal[0][std::size_t(digit)];
        // The tens box moved left by its own width and 1 mm more: a box at 100 puts the digit,
        // aligned right, between 94 and 99. One digit serves both columns, whose boxes share a
        // row.
        canvas.write(tens.translated(-sheet::BoxSide - 1, 0), QString::number(digit), 2.8, false,
                     Qt::AlignRight);
        for (const auto &column : page.journal)
            canvas.outline(column[std::size_t(digit)], BoxLine);
    }
}

void drawQuestions(SheetCanvas &canvas, const SheetPage &page)
{
    // Letters only over the columns that hold questions.
    const std::size_t columns =
        (page.questions.size() + sheet::QuestionsPerColumn - 1) / sheet::QuestionsPerColumn;
    // The count is rounded up, so 22 questions give 42 / 21 = 2 columns and none give 0. A page
    // must not hold more than QuestionsPerPage questions, or this would run past letterHeads.
    for (std::size_t column = 0; column < columns; ++column) {
        for (int a = 0; a < MaxAnswers; ++a)
            canvas.write(page.letterHeads[column][std::size_t(a)], answerLetter(a + 1), 3, true,
                         Qt::AlignHCenter);
    }
    for (const SheetQuestion &question : page.questions) {
        canvas.write(question.numberArea, QString::number(question.position) + u'.', 3, false,
                     Qt::AlignRight);
        for (int a = 0; a < MaxAnswers; ++a) {
            const QRectF &box = question.boxes[std::size_t(a)];
            if (a < question.answers) {
                canvas.outline(box, BoxLine);
            } else {
                // Unused boxes are filled without an outline, which sets them apart from the ones
                // to be marked.
                canvas.fill(box, Shaded);
            }
        }
    }
}

} // namespace

void drawSheetPage(QPainter &painter, const QSizeF &pageMillimetres, const SheetPage &page,
                   const SheetWording &wording)
{
    // The canvas changes the painter's pen and brush; the restore at the end gives the caller's
    // back.
    painter.save();
    SheetCanvas canvas(painter, pageMillimetres);
    drawCornerMarks(canvas, page);
    drawCode(canvas, page.qrCode, wording.code);
    const QRectF &title = page.title;
    // The name gets a little more than half of the height for its larger letters: of 10 mm, 5.5
    // for an em of 4.2 and 4.5 for the caption's 3.2.
    const qreal split = title.height() * 0.55;
    canvas.write(QRectF(title.left(), title.top(), title.width(), split), wording.testName, 4.2,
                 true);
    canvas.write(QRectF(title.left(), title.top() + split, title.width(), title.height() - split),
                 wording.caption, 3.2);
    drawHandwriting(canvas, page.surname, QStringLiteral("Фамилия"));
    drawHandwriting(canvas, page.name, QStringLiteral("Имя"));
    drawHandwriting(canvas, page.schoolClass, QStringLiteral("Класс"));
    drawJournal(canvas, page);
    canvas.write(page.instructions,
                 QStringLiteral("Отметьте верный ответ крестиком в его клетке. Чтобы отменить "
                                "отметку, закрасьте клетку целиком. В номере по журналу отметьте "
                                "одну цифру десятков (левый столбец) и одну цифру единиц "
                                "(правый). Серые клетки не отмечайте."),
                 2.7, false, Qt::AlignLeft, true);
    drawQuestions(canvas, page);
    painter.restore();
}
