#include "checklistbox.h"

CheckListBox::CheckListBox(QWidget *parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
}

void CheckListBox::appendEntry(const QString &text)
{
    auto *entry = new QListWidgetItem(text, this);
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
    entry->setSizeHint(QSize(0, 13));
}

void CheckListBox::tick(int row)
{
    if (QListWidgetItem *entry = item(row))
        entry->setCheckState(Qt::Checked);
}
