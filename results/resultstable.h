#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

// One cell of a results table: a text, or a number shown with its decimals. A figure that
// cannot be computed is an empty number, shown as "—".
struct TableCell
{
    QVariant value; // QString, double, or null for a missing figure
    int decimals = 0;

    bool isNumber() const { return !value.isValid() || value.typeId() == QMetaType::Double; }
    QString text() const;
};

// A table as every output shows it: the window, the exports and the summary share its columns.
struct ResultsTable
{
    QString title;
    QStringList columns;
    std::vector<std::vector<TableCell>> rows;
};

TableCell textCell(const QString &text);
TableCell numberCell(double value, int decimals = 0);
TableCell figureCell(const std::optional<double> &value, int decimals);
