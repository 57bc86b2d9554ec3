/*
 * Finds, resolves and writes GIFT's backslash escapes. Readers must search for delimiters in the
 * raw text and unescape the pieces afterwards, since once "\#" has become "#" it looks like a
 * delimiter.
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
        // In "\\:" two backslashes precede the colon, so it counts as a delimiter; in "\:" there
        // is one, so the search goes on.
        while (at - backslashes > from && text[at - backslashes - 1] == u'\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return at;
    }
    return -1;
}

QString unescapeGift(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype run = 0; // the start of the characters still to be copied as they stand
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is copied as text.
        if (c != u'\r' && c != u'\n' && (c != u'\\' || i + 1 == text.size()))
            continue;
        out += text.sliced(run, i - run);
        run = i + 1;
        if (c == u'\n') {
            out += u' ';
        } else if (c == u'\\') {
            // Steps over the escaped character, so the second backslash of "\\n" cannot start an
            // escape and the "n" stays a letter.
            const QChar next = text[++i];
            run = i + 1;
            if (next == u'n')
                out += u'\n';
            else if (Special.contains(next))
                out += next;
            else
                out += text.sliced(i - 1, 2);
        }
    }
    out += text.sliced(run);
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
