#pragma once

#include "results/classanalysis.h"
#include "results/resultsgroup.h"

#include <QString>

#include <optional>

enum class ResultsFormat { Xlsx, Csv, Pdf };

// The format a file name asks for by its extension, or nothing for any other.
std::optional<ResultsFormat> resultsFormatFor(const QString &path);

// Writes the group's results to path in the format its extension names: a workbook with the
// students, questions and responses; the students as CSV for the journal; or the PDF report.
// Throws AppError "Не удалось записать файл «…»" when it cannot be written.
void exportResults(const QString &path, const ResultsGroup &group, const ClassAnalysis &analysis);
