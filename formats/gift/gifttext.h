#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The text formats a GIFT text names with a leading "[html]", "[moodle]", "[plain]" or
// "[markdown]". Moodle reads a question without a mark in its own auto-format, which shows HTML
// and keeps line breaks, and an answer without one in its question's format.
enum class GiftTextFormat { Moodle, Html, Plain, Markdown };

struct GiftText
{
    QString text; // line breaks as "\n"
    GiftTextFormat format = GiftTextFormat::Moodle;
    QStringList imageSources; // pictures the HTML refers to, which GIFT cannot carry
};

// A question's or answer's text as Moodle shows it: the mark taken off, the escapes resolved and,
// for the two formats that show HTML, the markup made plain text. Plain and Markdown texts stay
// as written.
GiftText giftText(QStringView raw, GiftTextFormat unmarked);

// What a writer puts in place of a text so that Moodle shows it as typed: "[html]" before the
// question, markup characters as entities, and GIFT's own characters escaped. The answers then
// follow in HTML, as Moodle reads them in their question's format.
QString giftQuestionHtml(QStringView text);
QString giftAnswerHtml(QStringView text);
