#pragma once

#include "results/resultstable.h"

#include <QByteArray>

#include <vector>

// A workbook with one sheet per table, named by its title; numbers stay numbers, with their
// decimals as the cell's format. Throws AppError when the library cannot build it.
QByteArray xlsxBytes(const std::vector<ResultsTable> &tables);
