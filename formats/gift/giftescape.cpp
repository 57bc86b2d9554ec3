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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r')
            continue;
        if (c == u'\n') {
            out += u' ';
            continue;
        }
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n') {
            out += u'\n';
            continue;
        }
        if (!Special.contains(next))
            out += c;
        out += next;
    }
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
