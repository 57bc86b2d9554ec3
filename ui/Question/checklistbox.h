#pragma once

#include <QListWidget>

// The question list: a tick box per entry, entries 13 px high, and no jumping to an entry by
// typing its first letters.
class CheckListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CheckListBox(QWidget *parent = nullptr);

    void appendEntry(const QString &text);
    void tick(int row);
    // The width at which an entry of text shows whole beside its tick box, a mark and the scroll
    // bar.
    int widthShowing(const QString &text);

    void keyboardSearch(const QString &) override {}

protected:
    // A press on another entry's tick box selects that entry too; the item view alone would
    // only toggle the tick.
    void mousePressEvent(QMouseEvent *event) override;
};
