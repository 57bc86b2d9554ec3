#pragma once

#include "results/resultstable.h"

#include <QByteArray>

// The table as a Russian spreadsheet opens a CSV by double-click: UTF-8 with a byte order mark,
// ";" between fields, decimal commas, CR LF line ends, the column names first.
QByteArray csvBytes(const ResultsTable &table);
