#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// Files from other tools come as UTF-8 (with or without a BOM), as UTF-16 with a BOM, or, when
// made on a Russian Windows system, as Windows-1251; bytes that are not valid UTF-8 are taken
// as the last.
struct ForeignText
{
    QString text;
    QString encoding; // "UTF-8", "UTF-16" or "Windows-1251"
};

ForeignText decodeForeignText(QByteArrayView bytes);

// The lines of text without their ends, for LF, CR LF and the old Mac's lone CR alike; line n is
// lines[n - 1].
std::vector<QStringView> textLines(QStringView text);
