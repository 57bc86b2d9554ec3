/*
 * Draws a scanned page with its answer boxes outlined over it and lets a click correct a box.
 * Painting and clicking share pageToView and the same box outlines, so what is clicked is what is
 * seen. A click changes the page given to showPage directly, then asks for a repaint and emits
 * boxChanged.
 */
#include "ui/SheetReview/sheetpageview.h"

#include "scan/pagefit.h"

#include <QMouseEvent>
#include <QPainter>

// Anything but a marked box becomes marked, so a doubtful or cancelled box takes one click to mark
// and two to empty.
BoxState clickedState(BoxState state)
{
    return state == BoxState::Marked ? BoxState::Empty : BoxState::Marked;
}

SheetPageView::SheetPageView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sheetPageView"));
    setMinimumSize(420, 560);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The page is not owned and is written to by clicks, so it must live as long as it is shown.
// Without a page or an image only the background is drawn.
void SheetPageView::showPage(ScannedPage *page, QImage image)
{
    m_page = page;
    m_image = std::move(image);
    update();
}

QColor SheetPageView::stateColour(BoxState state)
{
    switch (state) {
    case BoxState::Empty:
        return {40, 110, 220};
    case BoxState::Marked:
        return {0, 150, 40};
    case BoxState::Cancelled:
        return {120, 120, 120};
    case BoxState::Doubtful:
        return {235, 80, 0};
    }
    return Qt::black;
}

QTransform SheetPageView::pageToView() const
{
    if (m_image.isNull())
        return {};
    // The smaller ratio makes the whole page fit, and the spare room is split evenly. An image of
    // 1000 by 1400 in a view of 420 by 560 gets min(0.42, 0.4) = 0.4, so it is 400 wide with 10
    // left on either side.
    const double scale =
        std::min(width() / double(m_image.width()), height() / double(m_image.height()));
    const double left = (width() - m_image.width() * scale) / 2;
    const double top = (height() - m_image.height() * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

void SheetPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_page || m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(pageToView());
    painter.drawImage(QPointF(0, 0), m_image);
    for (const QuestionMarks &question : m_page->questions) {
        for (const BoxReading &box : question.boxes) {
            // A doubtful box is drawn heavier: it is what the person is looking for.
            QPen pen(stateColour(box.state), box.state == BoxState::Doubtful ? 3 : 1.5);
            // A cosmetic pen keeps its width on screen whatever the scale of the page.
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.drawPolygon(pageQuad(m_page->fit, box.placeMm));
        }
    }
}

void SheetPageView::mousePressEvent(QMouseEvent *event)
{
    if (!m_page || m_image.isNull() || event->button() != Qt::LeftButton)
        return;
    // The click is taken back to image coordinates, in which pageQuad gives the boxes.
    const QPointF onPage = pageToView().inverted().map(event->position());
    for (QuestionMarks &question : m_page->questions) {
        for (BoxReading &box : question.boxes) {
            if (pageQuad(m_page->fit, box.placeMm).containsPoint(onPage, Qt::OddEvenFill)) {
                // The state is set before the signal, so its receivers read the new one. The
                // return lets one click change one box even where outlines overlap.
                box.state = clickedState(box.state);
                update();
                emit boxChanged();
                return;
            }
        }
    }
}
