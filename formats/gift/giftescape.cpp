/*
 * Converts between GIFT's escaped text and plain text, and finds marks that no backslash hides.
 * The search runs on text still escaped, so pieces must be cut at their marks before unescapeGift
 * sees them; afterwards an escaped brace looks like a real one.
 */
#include "formats/gift/giftescape.h"

namespace {

constexpr QStringView Special = u"\\~=#{}:";

} // namespace

qsizetype findUnescaped(QStringView text, QStringView c, qsizetype from)
{
    for (qsizetype at = text.indexOf(c, from); at >= 0; at = text.indexOf(c, at + 1)) {
        // A backslash escapes what follows it unless it is itself escaped: an even run is text.
        qsizetype backslashes = 0;
        // Counting stops at from, so a backslash before it has no say. One backslash before "~"
        // hides it, two are an escaped backslash and leave "~" a mark.
        while (at - backslashes > from && text[at - backslashes - 1] == u'\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return at;
    }
    return -1;
}

QString unescapeGift(QStringView text)
{
    // Written through a pointer: the text never grows, and it may hold millions of lines.
    QString out(text.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r')
            continue;
        if (c == u'\n') {
            *to++ = u' ';
        } else if (c != u'\\' || i + 1 == text.size()) {
            *to++ = c;
        } else {
            // An unknown escape keeps its backslash: "\q" stays two characters.
            const QChar next = text[++i];
            if (next == u'n') {
                *to++ = u'\n';
            } else if (Special.contains(next)) {
                *to++ = next;
            } else {
                *to++ = c;
                *to++ = next;
            }
        }
    }
    // The pointer's distance from the start is the length written.
    out.truncate(to - out.constData());
    out.squeeze();
    return out;
}

QString escapeGift(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (c == u'\r')
            continue;
        if (c == u'\n') {
            out += QLatin1String("\\n");
            continue;
        }
        if (Special.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}
