#pragma once

#include "scan/sheetbatch.h"

#include <QImage>
#include <QTransform>
#include <QWidget>

// One scanned page with every answer box drawn over it in the colour of its state; a click on a
// box changes it, as the person who reviews reads it.
class SheetPageView : public QWidget
{
    Q_OBJECT

public:
    explicit SheetPageView(QWidget *parent = nullptr);

    // Shows page (which the view changes on clicks) over image, the page as it was read; nothing
    // when page is null.
    void showPage(ScannedPage *page, QImage image);
    // From the scanned page's pixels to the view's, as the page is drawn now.
    QTransform pageToView() const;

    static QColor stateColour(BoxState state);

signals:
    void boxChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    ScannedPage *m_page = nullptr;
    QImage m_image;
};

// What a click makes of a box: a marked box becomes empty, any other becomes marked.
BoxState clickedState(BoxState state);
