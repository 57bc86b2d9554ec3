#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

// A JSON document read once into a flat list of values, each object or array followed by its
// members. Reading thousands of attempt files through QJsonDocument, and writing each again to
// check its signature, was most of the results window's waiting; the plain files the programs
// write are read here straight from their bytes, and anything else is left to Qt's reader, so
// what a file means never depends on which of the two read it.
class JsonTree
{
public:
    enum class Type : quint8 { Undefined, Null, Bool, Number, String, Array, Object };

    // One value of the tree, as QJsonValue offers it.
    class Value
    {
    public:
        Type type() const;
        bool isUndefined() const { return type() == Type::Undefined; }
        bool isNull() const { return type() == Type::Null; }
        bool toBool() const;
        double toDouble(double otherwise = 0) const;
        QString toString() const; // empty unless a string
        // An object's member named key; undefined when there is none.
        Value value(QLatin1StringView key) const;
        bool contains(QLatin1StringView key) const { return !value(key).isUndefined(); }

        // The items of an array or the members of an object, in the document's order.
        class Iterator
        {
        public:
            Value operator*() const { return {m_tree, m_index}; }
            Iterator &operator++();
            bool operator==(const Iterator &) const = default;

        private:
            friend class Value;
            Iterator(const JsonTree *tree, qsizetype index) : m_tree(tree), m_index(index) {}
            const JsonTree *m_tree;
            qsizetype m_index;
        };
        Iterator begin() const;
        Iterator end() const;

    private:
        friend class JsonTree;
        Value(const JsonTree *tree, qsizetype index) : m_tree(tree), m_index(index) {}
        const JsonTree *m_tree;
        qsizetype m_index; // -1 for undefined
    };

    // The document bytes hold when it is in the plain form: an object whose strings have no
    // escapes, control characters or invalid UTF-8, whose keys are ASCII and never repeated in
    // one object, and whose numbers are whole and of at most 15 digits. Nothing otherwise, even
    // for a document Qt's reader takes: it is the one to read those. bytes must outlive the tree.
    static std::optional<JsonTree> readPlain(QByteArrayView bytes);
    // The same tree for a document Qt's reader has read.
    explicit JsonTree(const QJsonObject &object);

    Value root() const { return {this, 0}; }
    // For a tree from readPlain: the root object without its member key, as
    // QJsonDocument::toJson(QJsonDocument::Compact) writes it, keys sorted.
    QByteArray compactWithout(QLatin1StringView key) const;

private:
    // Kept small: an attempt of 200 questions has some 3,000 values.
    struct Node
    {
        Type type = Type::Null;
        bool boolean = false;
        bool keysInOrder = true; // an object's, as Qt sorts them
        qint32 end = 0;          // the index after this value and all it holds
        qint32 keyFrom = 0;      // a member's key in m_text
        qint32 keyLength = -1;
        qint32 textFrom = 0; // a plain tree's string or number as the bytes have it
        qint32 textLength = 0;
        qint32 string = -1; // in m_strings
        double number = 0;
    };

    JsonTree() = default;
    class PlainReader;
    void addQtValue(const QJsonValue &value, const QString *key);
    QByteArrayView keyOf(const Node &node) const
    {
        return {m_text.constData() + node.keyFrom, std::max<qsizetype>(node.keyLength, 0)};
    }
    // The member of object named key; -1 when there is none.
    qsizetype memberIndex(qsizetype object, QByteArrayView key) const;
    bool hasMember(qsizetype object, QByteArrayView key) const
    {
        return memberIndex(object, key) >= 0;
    }
    void writeCompact(char *&cursor, qsizetype index, QLatin1StringView leftOut) const;

    QByteArray m_text; // the plain bytes, or the keys of a tree from Qt's reader
    std::vector<Node> m_nodes;
    std::vector<QString> m_strings;
};

inline JsonTree::Type JsonTree::Value::type() const
{
    return m_index < 0 ? Type::Undefined : m_tree->m_nodes[std::size_t(m_index)].type;
}
