/*
 * Serves a results table to Qt views straight from the stored cells, without an object per cell.
 * Display and sorting use separate roles, so a number can be shown as formatted text and still be
 * ordered by value.
 */
#include "ui/Results/tablemodel.h"

ResultsTableModel::ResultsTableModel(ResultsTable table, QObject *parent)
    : QAbstractTableModel(parent), m_table(std::move(table))
{
}

int ResultsTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a cell has no children, so a valid parent gives 0 here and in
    // columnCount.
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int ResultsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.columns.size());
}

QVariant ResultsTableModel::data(const QModelIndex &index, int role) const
{
    // A row may hold fewer cells than there are columns; the places past its end are shown empty.
    if (!index.isValid() ||
        std::size_t(index.column()) >= m_table.rows[std::size_t(index.row())].size())
        return {};
    const TableCell &cell = m_table.rows[std::size_t(index.row())][std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell.text();
    case SortRole:
        // A missing figure sorts below every number.
        return cell.isNumber() ? QVariant(cell.value.isValid() ? cell.value.toDouble() : -1e300)
                               : cell.value;
    case Qt::TextAlignmentRole:
        return cell.isNumber() ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return {};
    }
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < int(m_table.columns.size()))
        return m_table.columns[section];
    // Vertical headers, other roles and sections out of range get Qt's own answer.
    return QAbstractTableModel::headerData(section, orientation, role);
}
