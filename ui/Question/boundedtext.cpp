/*
 * Decides whether a question text can be edited and, if not, builds a short preview by joining cut
 * paragraphs until enough is shown.
 */
#include "ui/Question/boundedtext.h"

#include <QStringList>

std::optional<QString> boundedPreview(const QString &text)
{
    bool tooLong = text.size() > LongestEditedText;
    const QStringList paragraphs = text.split(u'\n');
    for (const QString &paragraph : paragraphs)
        tooLong = tooLong || paragraph.size() > LongestEditedParagraph;
    if (!tooLong)
        return std::nullopt;
    QString preview;
    for (const QString &paragraph : paragraphs) {
        // A first paragraph of 12,000 characters leaves 10,001 here, so the next one is replaced
        // by a closing "…".
        if (preview.size() > LongestEditedParagraph)
            return preview + u'…';
        if (!preview.isEmpty())
            preview += u'\n';
        preview += paragraph.size() > LongestEditedParagraph
                       ? paragraph.left(LongestEditedParagraph) + u'…'
                       : paragraph;
    }
    return preview;
}
