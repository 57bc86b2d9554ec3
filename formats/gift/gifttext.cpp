/*
 * Converts between GIFT's marked, escaped texts and plain text. Reading takes the format mark off,
 * resolves escapes and then strips HTML if the format shows it; writing makes HTML first and
 * escapes last, so each direction undoes the other's steps in reverse order.
 */
#include "formats/gift/gifttext.h"

#include "formats/common/htmltext.h"
#include "formats/gift/giftescape.h"

#include <array>

namespace {

struct Mark
{
    QStringView text;
    GiftTextFormat format;
};

constexpr std::array<Mark, 4> Marks{{{u"[html]", GiftTextFormat::Html},
                                     {u"[moodle]", GiftTextFormat::Moodle},
                                     {u"[plain]", GiftTextFormat::Plain},
                                     {u"[markdown]", GiftTextFormat::Markdown}}};

void takeHtml(GiftText &result, const QString &html)
{
    HtmlText plain = htmlToText(html);
    result.text = std::move(plain.text);
    result.imageSources = std::move(plain.imageSources);
}

// Characters that would start something at the head of a GIFT answer: a weight or a format mark.
QString protectedStart(QString html)
{
    // Only the first character matters, since a weight or a mark is recognised only at the start.
    if (html.startsWith(u'%'))
        html.replace(0, 1, QStringLiteral("&#37;"));
    else if (html.startsWith(u'['))
        html.replace(0, 1, QStringLiteral("&#91;"));
    return html;
}

} // namespace

GiftText giftText(QStringView raw, GiftTextFormat unmarked)
{
    GiftText result;
    result.format = unmarked;
    QStringView body = raw.trimmed();
    // Looked for before unescaping, because a mark is part of the file's syntax and not of the
    // text.
    for (const Mark &mark : Marks) {
        if (body.startsWith(mark.text)) {
            result.format = mark.format;
            body = body.sliced(mark.text.size());
            break;
        }
    }
    QString text = unescapeGift(body);
    switch (result.format) {
    case GiftTextFormat::Html:
        takeHtml(result, text);
        break;
    case GiftTextFormat::Moodle:
        // HTML treats a bare line break as a space, so the breaks written as "\n" must become tags
        // before the markup is stripped.
        takeHtml(result, text.replace(u'\n', QStringLiteral("<br>")));
        break;
    case GiftTextFormat::Plain:
    case GiftTextFormat::Markdown:
        result.text = text.trimmed();
        break;
    }
    return result;
}

QString giftQuestionHtml(QStringView text)
{
    return QStringLiteral("[html]") + escapeGift(textToHtml(text));
}

// Protects first and escapes second, so the "#" of the new entity is escaped too: a leading "%"
// ends up as "&\#37;".
QString giftAnswerHtml(QStringView text)
{
    return escapeGift(protectedStart(textToHtml(text)));
}
