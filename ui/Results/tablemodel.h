#pragma once

#include "results/resultstable.h"

#include <QStandardItemModel>

#include <memory>

// The role a results view sorts by: numbers by their value, texts by their words.
constexpr int SortRole = Qt::UserRole + 1;

// A model of table for a sortable view: the cells as every output writes them, numbers aligned
// right.
std::unique_ptr<QStandardItemModel> tableModel(const ResultsTable &table);
