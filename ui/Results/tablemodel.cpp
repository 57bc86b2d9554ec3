#include "ui/Results/tablemodel.h"

std::unique_ptr<QStandardItemModel> tableModel(const ResultsTable &table)
{
    auto model =
        std::make_unique<QStandardItemModel>(int(table.rows.size()), int(table.columns.size()));
    model->setHorizontalHeaderLabels(table.columns);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const TableCell &cell = table.rows[r][c];
            auto *item = new QStandardItem(cell.text());
            item->setEditable(false);
            // A missing figure sorts below every number.
            item->setData(cell.isNumber()
                              ? QVariant(cell.value.isValid() ? cell.value.toDouble() : -1e300)
                              : cell.value,
                          SortRole);
            if (cell.isNumber())
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model->setItem(int(r), int(c), item);
        }
    }
    return model;
}
