/*
 * Shows a booklet as a scrollable column of pages, painted lazily. The scroll area holds one
 * widget as tall as all the pages together, so scrolling works before anything is drawn.
 * paintEvent finds the pages that the exposed strip touches and takes their images from drawnPage,
 * which renders a missing one and drops the least recently used beyond KeptPages. Printing itself
 * is left to whoever handles printRequested.
 */
#include "ui/Print/bookletpreview.h"

#include "paper/booklet.h"
#include "paper/pagesetup.h"

#include <QDialogButtonBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <list>
#include <utility>

namespace {

constexpr int PageWidth = 620; // in the screen's pixels
constexpr int Gap = 12;
// Pages kept drawn: a screenful and a little more, whatever the length of the test.
constexpr std::size_t KeptPages = 8;

} // namespace

// The pages one under another, each drawn when it is first painted.
class PreviewSheets : public QWidget
{
public:
    // The page's height follows the paper's proportions: for 210 by 297 mm it is 620 * 297 / 210,
    // rounded to 877, which makes the step between pages 889 and pageTop(1) 901.
    PreviewSheets(const Booklet &booklet, QWidget *parent)
        : QWidget(parent), m_booklet(booklet),
          m_pageSize(PageWidth, qRound(PageWidth * booklet.paperMillimetres.height() /
                                       booklet.paperMillimetres.width()))
    {
        setFixedSize(m_pageSize.width() + 2 * Gap, pageCount() * (m_pageSize.height() + Gap) + Gap);
    }

    int pageCount() const { return int(m_booklet.pages.size()); }
    int pageTop(int page) const { return Gap + page * (m_pageSize.height() + Gap); }
    int drawnPageCount() const { return m_drawn; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().dark());
        const int step = m_pageSize.height() + Gap;
        // For 877-pixel pages, a strip from 850 to 1700 gives first = 838 / 889 = 0 and last =
        // 1700 / 889 = 1. With no pages last is -1 and the loop does not run.
        const int first = std::max(0, (event->rect().top() - Gap) / step);
        const int last = std::min(pageCount() - 1, event->rect().bottom() / step);
        for (int page = first; page <= last; ++page)
            painter.drawImage(QPoint(Gap, pageTop(page)), drawnPage(page));
    }

private:
    // The reference points into m_kept and holds until a later call drops that page, so paint it
    // before asking for another.
    const QImage &drawnPage(int page)
    {
        const auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                                       [page](const auto &entry) { return entry.first == page; });
        if (kept != m_kept.end()) {
            m_kept.splice(m_kept.begin(), m_kept, kept);
            return m_kept.front().second;
        }
        const qreal ratio = devicePixelRatioF();
        // At a ratio of 2 the image is 1240 pixels wide, yet the painter still works in the 620 of
        // m_pageSize.
        QImage image(m_pageSize * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        // The pages draw in the dots of dotsFromMillimetres; this maps the paper's width in dots
        // to the page's width on the screen.
        const qreal scale =
            m_pageSize.width() / dotsFromMillimetres(m_booklet.paperMillimetres.width());
        painter.scale(scale, scale);
        m_booklet.pages[std::size_t(page)](painter);
        // The painter must let go of the image before it is moved into the list.
        painter.end();
        ++m_drawn;
        m_kept.emplace_front(page, std::move(image));
        if (m_kept.size() > KeptPages)
            m_kept.pop_back();
        return m_kept.front().second;
    }

    const Booklet &m_booklet;
    QSize m_pageSize;
    std::list<std::pair<int, QImage>> m_kept; // the last drawn first
    int m_drawn = 0;
};

BookletPreview::BookletPreview(const Booklet &booklet, QWidget *parent)
    : QDialog(parent), m_scroll(new QScrollArea(this)), m_sheets(new PreviewSheets(booklet, this))
{
    setObjectName(QStringLiteral("dlgBookletPreview"));
    setWindowTitle(QStringLiteral("Просмотр перед печатью"));
    m_scroll->setObjectName(QStringLiteral("scrollPages"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setWidget(m_sheets);
    m_scroll->verticalScrollBar()->setSingleStep(m_sheets->pageTop(1) / 20);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *print =
        buttons->addButton(QStringLiteral("Печать…"), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("btnPrint"));
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    // Tied to the button and not to the box's accepted signal, so asking to print does not by
    // itself close the window.
    connect(print, &QPushButton::clicked, this, &BookletPreview::printRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll);
    layout->addWidget(buttons);
    resize(m_sheets->width() + 60, 800);
}

void BookletPreview::showPage(int page)
{
    // Leaves the gap above the page in sight; the scroll bar clamps a page beyond the end.
    m_scroll->verticalScrollBar()->setValue(m_sheets->pageTop(page) - Gap);
}

int BookletPreview::drawnPageCount() const
{
    return m_sheets->drawnPageCount();
}
