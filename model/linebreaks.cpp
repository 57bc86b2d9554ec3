#include "model/linebreaks.h"

#include <algorithm>

QString withLineBreaks(QStringView text, QStringView lineBreak)
{
    // Written through a pointer into room for the longest result: appending piece by piece cost
    // more than the rest for a text of millions of short lines. Room not written to is never
    // touched, so it takes no memory before it is given back.
    QString out(text.size() * std::max<qsizetype>(lineBreak.size(), 1), Qt::Uninitialized);
    QChar *to = out.data();
    const QChar *from = text.data();
    const QChar *const end = from + text.size();
    while (from != end) {
        const QChar c = *from++;
        if (c != u'\r' && c != u'\n') {
            *to++ = c;
            continue;
        }
        if (c == u'\r' && from != end && *from == u'\n')
            ++from;
        to = std::copy(lineBreak.begin(), lineBreak.end(), to);
    }
    out.truncate(to - out.constData());
    out.squeeze();
    return out;
}

QString withoutStrayControls(const QString &text)
{
    const auto isStray = [](QChar c) { return isStrayControl(c.unicode()); };
    if (std::none_of(text.begin(), text.end(), isStray))
        return text;
    QString out(text.size(), Qt::Uninitialized);
    const auto end = std::remove_copy_if(text.begin(), text.end(), out.begin(), isStray);
    out.truncate(end - out.begin());
    return out;
}

QString storedText(QStringView text)
{
    return withLineBreaks(text, u"\r\n");
}

QString editorText(const QString &stored)
{
    // A text without a CR is already in the editors' form, and is shared rather than copied.
    return stored.contains(u'\r') ? withLineBreaks(stored, u"\n") : stored;
}

QString oneLineAnswer(QStringView text)
{
    return withLineBreaks(text, u"  ");
}

QString oneLineText(QStringView text)
{
    return withLineBreaks(text, u" ");
}
