#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Indented JSON in UTF-8 whose object keys keep the order they were written in, so a dump reads
// in the order of the file. The caller nests begin and end calls correctly.
class JsonWriter
{
public:
    void beginObject(const char *key = nullptr);
    void endObject();
    void beginArray(const char *key = nullptr);
    void endArray();

    void value(const char *key, const QString &text);
    void value(const char *key, qint64 number);
    void value(const char *key, bool flag);
    void value(const char *key, const QStringList &texts);
    void value(const QString &text) { value(nullptr, text); }

    // The document with a final line end; the writer is left empty.
    QByteArray finished();

private:
    void open(const char *key, char bracket);
    void close(char bracket);
    void startItem(const char *key);

    QByteArray m_json;
    int m_depth = 0;
    bool m_first = true; // no item yet at the current depth
};
