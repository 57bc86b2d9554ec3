#pragma once

#include "results/resultstable.h"

#include <QAbstractTableModel>

// The role a results view sorts by: numbers by their value, texts by their words.
constexpr int SortRole = Qt::UserRole + 1;

// A table as a model for a sortable view: the cells as every output writes them, numbers aligned
// right. Cells are given as the view asks for them; a school's students table has hundreds of
// thousands, and an item for each took longer than the analysis.
class ResultsTableModel : public QAbstractTableModel
{
public:
    explicit ResultsTableModel(ResultsTable table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    ResultsTable m_table;
};
