/*
 * Prints strings and byte arrays in double quotes, so an empty value or a trailing space can be
 * seen.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <ostream>

// How GoogleTest shows Qt values in its failure messages.

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const std::optional<QString> &text, std::ostream *os)
{
    // No value prints without quotes, which tells it from an empty string.
    if (text)
        PrintTo(*text, os);
    else
        *os << "(nothing)";
}
