#pragma once

#include <QString>
#include <QStringView>

// A backslash takes the next character literally: "\:" "\#" "\=" "\{" "\}" "\~" "\\", and "\n"
// is a line break.

// Where the first c at or after from stands that no backslash escapes, or -1.
qsizetype findUnescaped(QStringView text, QStringView c, qsizetype from = 0);

// The text with its escapes resolved; line breaks of the file itself become spaces, since only
// "\n" is a line break in the question.
QString unescapeGift(QStringView text);

// The text written so that a reader gives it back: the special characters escaped, line breaks
// as "\n", CR dropped.
QString escapeGift(QStringView text);
