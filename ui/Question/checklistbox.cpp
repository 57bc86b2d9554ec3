/*
 * Extends the list widget with tickable entries of a fixed height and measures the width an entry
 * needs. Appended entries start unticked, and the owner ticks them by row.
 */
#include "ui/Question/checklistbox.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

CheckListBox::CheckListBox(QWidget *parent) : QListWidget(parent)
{
    // Spares the view from measuring each entry, which holds because appendEntry gives all the
    // same size hint.
    setUniformItemSizes(true);
    // An entry's mark fits the entry's 13 px.
    setIconSize(QSize(11, 11));
}

void CheckListBox::appendEntry(const QString &text)
{
    auto *entry = new QListWidgetItem(text, this);
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
    entry->setSizeHint(QSize(0, 13));
}

void CheckListBox::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // The entry becomes current before the base class handles the press, so handlers of the row
    // change run first.
    if (pressed.isValid() && pressed != currentIndex() && event->button() == Qt::LeftButton)
        setCurrentIndex(pressed);
    QListWidget::mousePressEvent(event);
}

void CheckListBox::tick(int row)
{
    // A row outside the list has no item and is ignored.
    if (QListWidgetItem *entry = item(row))
        entry->setCheckState(Qt::Checked);
}

int CheckListBox::widthShowing(const QString &text)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The style reserves room just for the parts announced here.
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                       QStyleOptionViewItem::HasDecoration;
    option.decorationSize = iconSize();
    option.text = text;
    option.checkState = Qt::Checked;
    const int entry =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    return entry + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) +
           2 * frameWidth();
}
