#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Moodle keeps question and answer texts as HTML, in its XML files and in GIFT alike; Quorvex
// keeps plain lines.

// A question takes one picture, the first that reads; a text of a million <img> tags would
// otherwise cost hundreds of megabytes of addresses and a decoder run for each.
constexpr qsizetype MaxImageSources = 64;

struct HtmlText
{
    QString text;             // lines joined by "\n", without leading or trailing empty lines
    QStringList imageSources; // the src of each <img>, in order, up to MaxImageSources
};

// Tags removed, <br> and block ends made line breaks, runs of white space made one space and
// entities decoded (a no-break space becomes a plain one), as a browser would show the text.
HtmlText htmlToText(QStringView html);

// A plain text's lines, trimmed, in the same form.
HtmlText plainToText(QStringView text);

// The reverse for one text with CR LF, CR or LF line breaks: escaped, lines joined by <br>,
// and the spaces a browser would fold kept as no-break spaces, so htmlToText gives the text
// back.
QString textToHtml(QStringView text);
