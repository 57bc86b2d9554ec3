#include "model/linebreaks.h"

namespace {

// Where the first CR or LF at or after from stands, or -1.
qsizetype nextLineBreak(QStringView text, qsizetype from, bool anyCr)
{
    // Qt's search for one character is much faster than a loop; most texts hold no CR at all.
    if (!anyCr)
        return text.indexOf(u'\n', from);
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    }
    return -1;
}

} // namespace

QString withLineBreaks(QStringView text, QStringView lineBreak)
{
    const bool anyCr = text.contains(u'\r');
    QString out;
    out.reserve(text.size());
    qsizetype start = 0; // the first character not yet copied
    for (qsizetype at = nextLineBreak(text, 0, anyCr); at >= 0;
         at = nextLineBreak(text, start, anyCr)) {
        out += text.sliced(start, at - start);
        out += lineBreak;
        const bool crlf = text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n';
        start = at + (crlf ? 2 : 1);
    }
    out += text.sliced(start);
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
