#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>

// Every file that includes RapidJSON must see the same choice, so it is made here only.
#if defined(__SSE2__) && !defined(RAPIDJSON_SSE2)
#define RAPIDJSON_SSE2
#endif
#include <optional>
#include <rapidjson/document.h>

// A JSON document as RapidJSON holds it. Reading thousands of attempt files through
// QJsonDocument, and writing each again to check its signature, was most of the results window's
// waiting; the plain files the programs write are read by RapidJSON instead, and anything else is
// read by Qt's reader and copied in, so the form checks are the same for both and what a file
// means never depends on which reader took it.
class JsonDom
{
public:
    enum class Type { Undefined, Null, Bool, Number, String, Array, Object };

    // One value of the document, as QJsonValue offers it.
    class Value
    {
    public:
        explicit Value(const rapidjson::Value *value) : m_value(value) {}
        Type type() const;
        bool isUndefined() const { return !m_value; }
        bool isNull() const { return type() == Type::Null; }
        bool toBool() const { return type() == Type::Bool && m_value->GetBool(); }
        double toDouble(double otherwise = 0) const
        {
            return type() == Type::Number ? m_value->GetDouble() : otherwise;
        }
        QString toString() const; // empty unless a string
        // An object's member named key; undefined when there is none.
        Value value(QLatin1StringView key) const;
        bool contains(QLatin1StringView key) const { return !value(key).isUndefined(); }

        // The items of an array, in the document's order; none for any other value.
        class Iterator
        {
        public:
            explicit Iterator(const rapidjson::Value *at) : m_at(at) {}
            Value operator*() const { return Value(m_at); }
            Iterator &operator++()
            {
                ++m_at;
                return *this;
            }
            bool operator==(const Iterator &) const = default;

        private:
            const rapidjson::Value *m_at;
        };
        Iterator begin() const
        {
            return Iterator(type() == Type::Array ? m_value->Begin() : nullptr);
        }
        Iterator end() const { return Iterator(type() == Type::Array ? m_value->End() : nullptr); }

    private:
        const rapidjson::Value *m_value; // null for undefined
    };

    // The document bytes hold when it is in the plain form: an object whose strings have no
    // escapes, control characters, invalid UTF-8 or leading byte order mark, whose keys are
    // ASCII and never repeated in one object, and whose numbers are whole and of at most 15
    // digits. Nothing otherwise, even for a document Qt's reader takes: it is the one to read
    // those.
    static std::optional<JsonDom> readPlain(QByteArrayView bytes);
    // The same document for one Qt's reader has read.
    explicit JsonDom(const QJsonObject &object);

    Value root() const { return Value(&m_document); }
    // For a document from readPlain: the root object without its member key, as
    // QJsonDocument::toJson(QJsonDocument::Compact) writes it, keys sorted.
    QByteArray compactWithout(QLatin1StringView key) const;

private:
    JsonDom() = default;

    rapidjson::Document m_document;
    QByteArray m_text;          // a plain document's own copy of its bytes, which it is read in
    bool m_keysInOrder = false; // every object's, as Qt sorts them
};

inline JsonDom::Type JsonDom::Value::type() const
{
    if (!m_value)
        return Type::Undefined;
    switch (m_value->GetType()) {
    case rapidjson::kNullType:
        return Type::Null;
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        return Type::Bool;
    case rapidjson::kNumberType:
        return Type::Number;
    case rapidjson::kStringType:
        return Type::String;
    case rapidjson::kArrayType:
        return Type::Array;
    case rapidjson::kObjectType:
        return Type::Object;
    }
    return Type::Undefined;
}
