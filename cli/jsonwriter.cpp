/*
 * Builds the JSON text in one growing buffer as the calls arrive, with no tree behind it. The only
 * state is the nesting depth and whether the current level is still empty. Items, nested
 * containers included, begin in startItem, which uses both to place the comma, the line break and
 * the indent, while open and close keep them right as levels change.
 */
#include "cli/jsonwriter.h"

namespace {

QByteArray quoted(const QString &text)
{
    QByteArray json = "\"";
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                json += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
            else
                json += QString(c).toUtf8();
        }
    }
    return json + '"';
}

} // namespace

// Indents by two spaces a level: the second item at depth 2 is preceded by a comma, a line break
// and four spaces. At depth 0 nothing is put in front, so the document starts with its bracket.
void JsonWriter::startItem(const char *key)
{
    if (m_depth > 0) {
        m_json += m_first ? "\n" : ",\n";
        m_json += QByteArray(2 * m_depth, ' ');
    }
    m_first = false;
    if (key)
        m_json += quoted(QString::fromUtf8(key)) + ": ";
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
    m_json += quoted(text);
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
