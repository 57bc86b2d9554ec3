#pragma once

#include <QString>

#include <optional>

// Figures as a Russian reader writes them: decimal commas, whole percents with a space before
// the sign. Every table, flag, summary and export writes numbers through these.
QString decimalText(double value, int decimals = 2);
// "—" when the figure cannot be computed for this class.
QString decimalText(const std::optional<double> &value, int decimals = 2);
QString percentText(double share);
