#include "formats/gift/giftescape.h"

namespace {

constexpr QStringView Special = u"\\~=#{}:";

} // namespace

qsizetype findUnescaped(QStringView text, QStringView c, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (text[i] == c.front() && text.sliced(i).startsWith(c))
            return i;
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
        if (c != u'\r' && c != u'\n' && (c != u'\\' || i + 1 == text.size()))
            continue;
        out += text.sliced(run, i - run);
        run = i + 1;
        if (c == u'\n') {
            out += u' ';
        } else if (c == u'\\') {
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
