#include "cli/jsonwriter.h"

#include <utility>

namespace {

// The escape JSON needs for byte b of UTF-8 text, or nothing when it stands as it is. Every byte
// of a multi-byte character is 0x80 or above, so the text is escaped byte by byte.
QByteArray escapeOf(char b)
{
    switch (b) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        if (uchar(b) < 0x20)
            return "\\u" + QByteArray::number(uchar(b), 16).rightJustified(4, '0');
        return {};
    }
}

// Runs of bytes that need no escape are copied whole: a text of a hundred megabytes must not
// cost a conversion per character.
void appendQuoted(QByteArray &json, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    json += '"';
    qsizetype start = 0; // the first byte not yet copied
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char b = utf8[i];
        if (b != '"' && b != '\\' && uchar(b) >= 0x20)
            continue;
        json.append(utf8.constData() + start, i - start);
        json += escapeOf(b);
        start = i + 1;
    }
    json.append(utf8.constData() + start, utf8.size() - start);
    json += '"';
}

} // namespace

void JsonWriter::startItem(const char *key)
{
    if (m_depth > 0) {
        m_json += m_first ? "\n" : ",\n";
        m_json += QByteArray(2 * m_depth, ' ');
    }
    m_first = false;
    if (key) {
        appendQuoted(m_json, QString::fromUtf8(key));
        m_json += ": ";
    }
}

void JsonWriter::open(const char *key, char bracket)
{
    startItem(key);
    m_json += bracket;
    ++m_depth;
    m_first = true;
}

void JsonWriter::close(char bracket)
{
    --m_depth;
    // A level that got no items closes on the same line, as "[]" or "{}".
    if (!m_first)
        m_json += '\n' + QByteArray(2 * m_depth, ' ');
    m_json += bracket;
    // The closed container is itself an item of the level around it, so the next item there needs
    // a comma.
    m_first = false;
}

void JsonWriter::beginObject(const char *key)
{
    open(key, '{');
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray(const char *key)
{
    open(key, '[');
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::value(const char *key, const QString &text)
{
    startItem(key);
    appendQuoted(m_json, text);
}

void JsonWriter::value(const char *key, qint64 number)
{
    startItem(key);
    m_json += QByteArray::number(number);
}

void JsonWriter::value(const char *key, bool flag)
{
    startItem(key);
    m_json += flag ? "true" : "false";
}

void JsonWriter::value(const char *key, const QStringList &texts)
{
    beginArray(key);
    for (const QString &text : texts)
        value(text);
    endArray();
}

QByteArray JsonWriter::finished()
{
    m_json += '\n';
    m_depth = 0;
    m_first = true;
    return std::exchange(m_json, {});
}
