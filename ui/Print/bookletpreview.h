#pragma once

#include <QDialog>

struct Booklet;
class QScrollArea;
class PreviewSheets;

// The paper test as it will print, one page under another. A page is drawn only when it comes
// into view and only the last few drawn are kept, so the first page shows at once however long
// the test is. booklet must outlive the window.
class BookletPreview : public QDialog
{
    Q_OBJECT

public:
    explicit BookletPreview(const Booklet &booklet, QWidget *parent = nullptr);

    // Brings page (from 0) into view.
    void showPage(int page);
    // How many times a page has been drawn so far.
    int drawnPageCount() const;

signals:
    // "Печать…" was chosen.
    void printRequested();

private:
    QScrollArea *m_scroll;
    PreviewSheets *m_sheets;
};
