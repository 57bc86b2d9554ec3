/*
 * Builds table cells and renders them as text.
 */
#include "results/resultstable.h"

#include "results/figuretext.h"

QString TableCell::text() const
{
    if (!isNumber())
        return value.toString();
    return value.isValid() ? decimalText(value.toDouble(), decimals)
                           : decimalText(std::optional<double>{});
}

TableCell textCell(const QString &text)
{
    return {text, 0};
}

TableCell numberCell(double value, int decimals)
{
    return {value, decimals};
}

TableCell figureCell(const std::optional<double> &value, int decimals)
{
    // The missing figure holds a null QVariant, which isNumber() still counts as a number, so
    // text() takes the empty-optional branch.
    return value ? numberCell(*value, decimals) : TableCell{QVariant(), decimals};
}
