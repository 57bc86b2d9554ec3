#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// What the QR code of an answer-sheet page says, so a scanned page finds its test, its variant
// and its place. The code holds plain text, five fields after the tag "QVX1", one space apart:
//
//     QVX1 <digest> <variant> <shuffle number> <page> <pages>
//
// digest: the first 16 hexadecimal digits (lower case) of the SHA-256 of the test file's bytes;
// variant: from 1; shuffle number: the decimal number the variants were shuffled from; page:
// this page of the variant's sheet, from 1; pages: how many pages that sheet has. For example
// "QVX1 9f86d081884c7d65 2 2024 1 4". A sixth field "w" follows when the print kept its first
// variant in the test's order: that changes every variant the shuffle number gives, so a reader
// that did not know would map the boxes to the wrong answers.
struct SheetCode
{
    QString digest;
    int variant = 0;
    quint64 shuffleNumber = 0;
    int page = 0;
    int pages = 0;
    bool firstAsWritten = false;

    bool operator==(const SheetCode &) const = default;
};

QString sheetCodeText(const SheetCode &code);

// The code a text holds; nothing when the text is not one this program prints (wrong tag, a
// field missing, extra or out of range, a page beyond the count).
std::optional<SheetCode> parseSheetCode(const QString &text);

// The digest a sheet code carries for a test file with these bytes.
QString testFileDigest(const QByteArray &fileBytes);
