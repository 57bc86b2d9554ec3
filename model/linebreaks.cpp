#include "model/linebreaks.h"

QString withLineBreaks(QStringView text, QStringView lineBreak)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += lineBreak;
        } else if (c == u'\n') {
            out += lineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

QString storedText(QStringView text)
{
    return withLineBreaks(text, u"\r\n");
}

QString editorText(QStringView stored)
{
    return withLineBreaks(stored, u"\n");
}

QString oneLineAnswer(QStringView text)
{
    return withLineBreaks(text, u"  ");
}
