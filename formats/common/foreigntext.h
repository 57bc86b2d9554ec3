#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Files from other tools come as UTF-8 (with or without a BOM), as UTF-16 with a BOM, or, when
// made on a Russian system, in one of the Cyrillic single-byte codes: Windows-1251 from Windows,
// KOI8-R from old Unix mail and sites, CP866 from DOS. Which one is guessed from the bytes.
struct ForeignText
{
    QString text;
    QString encoding;      // "UTF-8", "UTF-16", "Windows-1251", "KOI8-R", "CP866"…
    bool confident = true; // false when the bytes could as well be in another code
};

ForeignText decodeForeignText(QByteArrayView bytes);

// The bytes read in the named encoding, one of foreignEncodings(); a BOM is still honoured.
// Throws AppError naming the encodings there are for any other name.
ForeignText decodeForeignText(QByteArrayView bytes, const QString &encoding);

// The encodings an author can choose from, by the names the report gives them.
QStringList foreignEncodings();

// The lines of text without their ends, for LF, CR LF and the old Mac's lone CR alike; line n is
// lines[n - 1].
std::vector<QStringView> textLines(QStringView text);
