#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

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

// The lines of text without their ends, for LF, CR LF and the old Mac's lone CR alike, one at a
// time: a file of millions of short lines would take many times its own size as a list of them.
class TextLines
{
public:
    explicit TextLines(QStringView text) : m_text(text) {}
    // Gives the next line, or false after the last; an end after the last line starts no other.
    bool next(QStringView &line);
    // The line last given, from 1.
    qint64 number() const { return m_number; }

private:
    QStringView m_text;
    qsizetype m_start = 0; // where the next line starts
    qint64 m_number = 0;
};
