/*
 * Formats numbers as text through one shared Russian locale, which is built on first use.
 */
#include "results/figuretext.h"

#include <QLocale>

#include <cmath>

namespace {

const QLocale &russian()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Russian, QLocale::Russia);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

} // namespace

QString decimalText(double value, int decimals)
{
    // -0,00 reads as a mistake.
    const double scale = std::pow(10.0, decimals);
    // With two decimals, -0.004 scales to -0.4 and rounds to zero, so a plain 0 is formatted
    // instead; -0.006 rounds to -1 and keeps its sign.
    if (std::round(value * scale) == 0)
        value = 0;
    return russian().toString(value, 'f', decimals);
}

QString decimalText(const std::optional<double> &value, int decimals)
{
    return value ? decimalText(*value, decimals) : QStringLiteral("—");
}

QString percentText(double share)
{
    return russian().toString(std::round(share * 100), 'f', 0) + QStringLiteral(" %");
}
