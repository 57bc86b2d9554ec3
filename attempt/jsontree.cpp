/*
 * Holds a JSON document as one flat list of nodes in document order, each followed by everything
 * inside it and keeping in end the index just past that. Stepping from a node to its end therefore
 * reaches the next sibling, which is how lookup, iteration and writing all move. Nodes refer to
 * text by position and to decoded strings by index. A tree is filled either by PlainReader
 * straight from the bytes, which gives up on input outside the plain form, or by copying what Qt's
 * reader made. Writing back copies pieces of the original text, so it needs a tree from readPlain.
 */
#include "attempt/jsontree.h"

#include <QJsonArray>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Far deeper than any attempt, and a bound on the reader's recursion; deeper documents, and
// objects with more members than an attempt has, go to Qt's reader.
constexpr int MaxDepth = 64;
// writeCompact keeps an object's member indexes in an array of this size, so readMembers has to
// refuse a 65th member.
constexpr qsizetype MaxMembers = 64;
// Whole numbers of up to 15 digits are exact as doubles and are written back digit for digit.
constexpr qsizetype MaxDigits = 15;
constexpr qsizetype MaxPlainSize = qsizetype(1) << 30;

// The four characters JSON allows between tokens; std::isspace would also let vertical tabs and
// form feeds through.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Recursive descent over the bytes, adding nodes to the tree as values are met. False from any
// step means only that the text is not plain, broken or not; the tree is then half built, and
// readPlain drops it.
class JsonTree::PlainReader
{
public:
    PlainReader(QByteArrayView bytes, JsonTree &tree)
        : m_begin(bytes.data()), m_at(bytes.data()), m_end(bytes.data() + bytes.size()),
          m_tree(tree)
    {
    }

    // The root has to be an object, and nothing but spaces may follow it: "{} x" is refused at the
    // x.
    bool readDocument()
    {
        skipSpace();
        if (m_at == m_end || *m_at != '{' || !readValue(0, -1, 0))
            return false;
        skipSpace();
        return m_at == m_end;
    }

private:
    void skipSpace()
    {
        // An indented file is mostly line breaks followed by runs of spaces: those go eight at
        // a time.
        constexpr quint64 Spaces = 0x2020202020202020;
        // A line break and 12 spaces take six steps: the break alone, eight spaces as one word,
        // then the last four singly. All eight bytes of the word are equal, so byte order does not
        // matter, and memcpy allows any alignment.
        for (;;) {
            quint64 word = 0;
            while (m_end - m_at >= 8 && (std::memcpy(&word, m_at, 8), word == Spaces))
                m_at += 8;
            if (m_at == m_end || !isSpace(*m_at))
                return;
            ++m_at;
        }
    }

    bool consume(char c)
    {
        skipSpace();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    bool consumeWord(QByteArrayView word)
    {
        // The length is compared first, so the view never reaches past the end. What follows the
        // word is left to the caller: in "truex" the x fails where a comma or a closing bracket is
        // expected.
        if (m_end - m_at < word.size() || QByteArrayView(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    // The body of a string whose opening quote is read, up to its closing quote; false for a
    // string that is not plain.
    bool readStringBody(qsizetype &from, qsizetype &length, bool &ascii)
    {
        const char *const start = m_at;
        ascii = true;
        for (; m_at != m_end && *m_at != '"'; ++m_at) {
            const auto c = uchar(*m_at);
            if (c == '\\' || c < 0x20)
                return false;
            ascii = ascii && c < 0x80;
        }
        if (m_at == m_end)
            return false;
        // Positions count from the start of the document and leave out both quotes; an empty
        // string has length 0 and from at its closing quote.
        from = start - m_begin;
        length = m_at - start;
        ++m_at;
        return true;
    }

    bool readString(qsizetype index)
    {
        qsizetype from = 0;
        qsizetype length = 0;
        bool ascii = true;
        if (!readStringBody(from, length, ascii))
            return false;
        const QByteArrayView body(m_begin + from, length);
        QString text;
        // ASCII bytes are the same in Latin-1, so the common case needs no UTF-8 decoding or error
        // check.
        if (ascii) {
            text = QString::fromLatin1(body);
        } else {
            // Qt's reader drops a byte order mark that starts a string; strings holding one,
            // and invalid UTF-8, are left to it.
            if (body.contains("\xef\xbb\xbf"))
                return false;
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // The decoder does its work when its result becomes a QString, so hasError can be
            // asked only after this assignment.
            text = decoder(body);
            if (decoder.hasError())
                return false;
        }
        // With its opening quote at byte 10, the string "ab" has from 11 and length 2, and is kept
        // as the text from 10 of length 4.
        Node &node = m_tree.m_nodes[std::size_t(index)];
        node.type = Type::String;
        // With its quotes, as it is written again.
        node.textFrom = qint32(from - 1);
        node.textLength = qint32(length + 2);
        node.string = qint32(m_tree.m_strings.size());
        m_tree.m_strings.push_back(std::move(text));
        return true;
    }

    // Takes every value that starts with none of the other known characters, so a stray character
    // ends here too, refused for having no digits.
    bool readNumber(qsizetype index)
    {
        const char *const start = m_at;
        const bool negative = m_at != m_end && *m_at == '-';
        if (negative)
            ++m_at;
        const char *const digits = m_at;
        double value = 0;
        // At most 15 digits are accepted, well below 2^53, so each step of an accepted number is
        // exact. For "-12" value reaches 12, the node holds -12, and its text is all three
        // characters.
        for (; m_at != m_end && isDigit(*m_at); ++m_at)
            value = value * 10 + (*m_at - '0');
        const qsizetype count = m_at - digits;
        // "-0", leading zeros, fractions and exponents are Qt's to read.
        if (count == 0 || count > MaxDigits || (*digits == '0' && (count > 1 || negative)))
            return false;
        if (m_at != m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E'))
            return false;
        Node &node = m_tree.m_nodes[std::size_t(index)];
        node.type = Type::Number;
        node.number = negative ? -value : value;
        node.textFrom = qint32(start - m_begin);
        node.textLength = qint32(m_at - start);
        return true;
    }

    // Reads from after the opening brace to the closing one. After a comma a key must follow, so a
    // trailing comma is refused.
    bool readMembers(qsizetype index, int depth)
    {
        if (consume('}'))
            return true;
        QByteArrayView previous;
        for (qsizetype members = 1; members <= MaxMembers; ++members) {
            qsizetype from = 0;
            qsizetype length = 0;
            bool ascii = true;
            if (!consume('"') || !readStringBody(from, length, ascii) || !ascii)
                return false;
            const QByteArrayView key(m_begin + from, length);
            // Keys in Qt's order, as the programs write them, cannot repeat; others are looked
            // for among those before them.
            Node &object = m_tree.m_nodes[std::size_t(index)];
            object.keysInOrder = object.keysInOrder && (members == 1 || previous < key);
            // The object's end is moved up to the nodes read so far, so that the search for a
            // repeated key covers the earlier members. With keys a, b, a the third is not above b,
            // the order is lost for good, and the search finds the first a.
            object.end = qint32(m_tree.m_nodes.size());
            if (!object.keysInOrder && m_tree.hasMember(index, key))
                return false;
            previous = key;
            if (!consume(':') || !readValue(from, length, depth + 1))
                return false;
            if (consume('}'))
                return true;
            if (!consume(','))
                return false;
        }
        return false;
    }

    bool readItems(int depth)
    {
        if (consume(']'))
            return true;
        // Items have no limit on their number, unlike members. In "[1,]" the bracket after the
        // comma is taken for a value and refused as a number without digits.
        for (;;) {
            if (!readValue(0, -1, depth + 1))
                return false;
            if (consume(']'))
                return true;
            if (!consume(','))
                return false;
        }
    }

    // Adds the node before reading what is inside it, which puts a parent ahead of its children.
    // keyLength is -1 for the root and for array items, which have no key, and 0 for a member
    // whose key is empty.
    bool readValue(qsizetype keyFrom, qsizetype keyLength, int depth)
    {
        skipSpace();
        // The root is at depth 0, so a value at depth 64 is still read and one at 65 is refused
        // before it gets a node.
        if (depth > MaxDepth || m_at == m_end)
            return false;
        const auto index = qsizetype(m_tree.m_nodes.size());
        Node added;
        added.keyFrom = qint32(keyFrom);
        added.keyLength = qint32(keyLength);
        added.type = *m_at == '{' ? Type::Object : *m_at == '[' ? Type::Array : Type::Null;
        m_tree.m_nodes.push_back(added);
        bool read = false;
        switch (*m_at) {
        case '{':
            ++m_at;
            read = readMembers(index, depth);
            break;
        case '[':
            ++m_at;
            read = readItems(depth);
            break;
        case '"':
            ++m_at;
            read = readString(index);
            break;
        case 't':
            read = consumeWord("true");
            m_tree.m_nodes[std::size_t(index)].type = Type::Bool;
            m_tree.m_nodes[std::size_t(index)].boolean = true;
            break;
        case 'f':
            read = consumeWord("false");
            m_tree.m_nodes[std::size_t(index)].type = Type::Bool;
            break;
        case 'n':
            read = consumeWord("null");
            break;
        default:
            read = readNumber(index);
            break;
        }
        // The node is reached by index because the vector may have grown meanwhile. A value with
        // nothing inside ends at index + 1.
        m_tree.m_nodes[std::size_t(index)].end = qint32(m_tree.m_nodes.size());
        return read;
    }

    const char *const m_begin;
    const char *m_at;
    const char *const m_end;
    JsonTree &m_tree;
};

// The tree reads the caller's bytes in place: fromRawData makes no copy, so they must stay alive
// and unchanged for as long as the tree, or a copy sharing its text, is used.
std::optional<JsonTree> JsonTree::readPlain(QByteArrayView bytes)
{
    // Positions are kept in 32 bits; far larger than any attempt, such bytes are Qt's to read.
    if (bytes.size() > MaxPlainSize)
        return std::nullopt;
    JsonTree tree;
    tree.m_text = QByteArray::fromRawData(bytes.data(), bytes.size());
    // About one value for every twenty bytes of an indented attempt.
    tree.m_nodes.reserve(std::size_t(bytes.size() / 16 + 1));
    if (!PlainReader(bytes, tree).readDocument())
        return std::nullopt;
    return tree;
}

// Here m_text is the tree's own and gathers only the keys, while strings and numbers go into the
// nodes without text positions. Such a tree can be searched and iterated but not given to
// compactWithout.
JsonTree::JsonTree(const QJsonObject &object)
{
    addQtValue(object, nullptr);
}

void JsonTree::addQtValue(const QJsonValue &value, const QString *key)
{
    const auto index = qsizetype(m_nodes.size());
    Node node;
    if (key) {
        // Keys are joined with nothing between them: "id" and then "name" give "idname", at 0 with
        // length 2 and at 2 with length 4. Positions stay right when the text grows and moves.
        node.keyFrom = qint32(m_text.size());
        m_text += key->toUtf8();
        node.keyLength = qint32(m_text.size() - node.keyFrom);
    }
    switch (value.type()) {
    case QJsonValue::Bool:
        node.type = Type::Bool;
        node.boolean = value.toBool();
        break;
    case QJsonValue::Double:
        node.type = Type::Number;
        node.number = value.toDouble();
        break;
    case QJsonValue::String:
        node.type = Type::String;
        node.string = qint32(m_strings.size());
        m_strings.push_back(value.toString());
        break;
    case QJsonValue::Array:
        node.type = Type::Array;
        break;
    case QJsonValue::Object:
        node.type = Type::Object;
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    // Added before its children, to keep the same order as PlainReader; its end is known only once
    // they are all in.
    m_nodes.push_back(node);
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            addQtValue(item, nullptr);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString member = it.key();
            addQtValue(it.value(), &member);
        }
    }
    m_nodes[std::size_t(index)].end = qint32(m_nodes.size());
}

QByteArray JsonTree::compactWithout(QLatin1StringView key) const
{
    // Compact JSON of plain bytes is never longer than they are: only spaces are left out.
    QByteArray out(m_text.size(), Qt::Uninitialized);
    char *cursor = out.data();
    // Node 0 is the root. The key goes to this call alone, as the calls for nested values do not
    // pass it on.
    writeCompact(cursor, 0, key);
    out.truncate(cursor - out.constData());
    return out;
}

namespace {

// Does no bounds check: the room is what compactWithout set aside.
void put(char *&cursor, QByteArrayView bytes)
{
    std::memcpy(cursor, bytes.data(), std::size_t(bytes.size()));
    cursor += bytes.size();
}

} // namespace

void JsonTree::writeCompact(char *&cursor, qsizetype index, QLatin1StringView leftOut) const
{
    const Node &node = m_nodes[std::size_t(index)];
    switch (node.type) {
    case Type::Undefined:
    case Type::Null:
        put(cursor, "null");
        break;
    case Type::Bool:
        put(cursor, node.boolean ? "true" : "false");
        break;
    case Type::Number:
    case Type::String:
        put(cursor, QByteArrayView(m_text.constData() + node.textFrom, node.textLength));
        break;
    case Type::Array: {
        *cursor++ = '[';
        // For [1,[2,3],4] the nodes are the outer array at 0, 1 at 1, the inner array at 2 with
        // end 5, its items at 3 and 4, and 4 at 5. The loop visits 1, 2 and 5, and stops at 6.
        for (qsizetype i = index + 1; i < node.end; i = m_nodes[std::size_t(i)].end) {
            if (i != index + 1)
                *cursor++ = ',';
            writeCompact(cursor, i, {});
        }
        *cursor++ = ']';
        break;
    }
    case Type::Object: {
        // Qt keeps an object's keys sorted; plain keys are ASCII, so bytes sort them the same.
        // A plain object has at most MaxMembers members.
        std::array<qsizetype, MaxMembers> members{};
        std::size_t count = 0;
        for (qsizetype i = index + 1; i < node.end; i = m_nodes[std::size_t(i)].end) {
            if (keyOf(m_nodes[std::size_t(i)]) != QByteArrayView(leftOut))
                members[count++] = i;
        }
        // Keys do not repeat in a plain object, so the sorted order is the only one possible and
        // the same members give the same bytes however the file ordered them.
        if (!node.keysInOrder) {
            std::sort(members.begin(), members.begin() + count, [this](qsizetype a, qsizetype b) {
                return keyOf(m_nodes[std::size_t(a)]) < keyOf(m_nodes[std::size_t(b)]);
            });
        }
        *cursor++ = '{';
        for (std::size_t m = 0; m < count; ++m) {
            if (m != 0)
                *cursor++ = ',';
            const QByteArrayView key = keyOf(m_nodes[std::size_t(members[m])]);
            // The key's quotes too are just outside it.
            put(cursor, QByteArrayView(key.data() - 1, key.size() + 2));
            *cursor++ = ':';
            writeCompact(cursor, members[m], {});
        }
        *cursor++ = '}';
        break;
    }
    }
}

bool JsonTree::Value::toBool() const
{
    // The type is checked before the node is touched, because the index may be -1, which stands
    // for no value.
    return type() == Type::Bool && m_tree->m_nodes[std::size_t(m_index)].boolean;
}

double JsonTree::Value::toDouble(double otherwise) const
{
    return type() == Type::Number ? m_tree->m_nodes[std::size_t(m_index)].number : otherwise;
}

QString JsonTree::Value::toString() const
{
    return type() == Type::String
               ? m_tree->m_strings[std::size_t(m_tree->m_nodes[std::size_t(m_index)].string)]
               : QString();
}

JsonTree::Value JsonTree::Value::value(QLatin1StringView key) const
{
    // A missing member and a value that is not an object both give index -1.
    return {m_tree,
            type() == Type::Object ? m_tree->memberIndex(m_index, QByteArrayView(key)) : -1};
}

// Looks at the object's own members only, jumping over what is inside each. Lengths are compared
// first, so memcmp stays within the stored key.
qsizetype JsonTree::memberIndex(qsizetype object, QByteArrayView key) const
{
    const qsizetype end = m_nodes[std::size_t(object)].end;
    for (qsizetype i = object + 1; i < end; i = m_nodes[std::size_t(i)].end) {
        const Node &member = m_nodes[std::size_t(i)];
        if (member.keyLength == key.size() && std::memcmp(m_text.constData() + member.keyFrom,
                                                          key.data(), std::size_t(key.size())) == 0)
            return i;
    }
    return -1;
}

JsonTree::Value::Iterator &JsonTree::Value::Iterator::operator++()
{
    // Jumps over everything inside the current item. It must not be called at the end, where the
    // index may be past the last node.
    m_index = m_tree->m_nodes[std::size_t(m_index)].end;
    return *this;
}

JsonTree::Value::Iterator JsonTree::Value::begin() const
{
    const Type t = type();
    // An empty array at node 3 has end 4, and its first item would be at 4 too, so the loop does
    // not start. Objects give their members' values; any other value gives an empty range.
    return t == Type::Array || t == Type::Object ? Iterator(m_tree, m_index + 1) : end();
}

JsonTree::Value::Iterator JsonTree::Value::end() const
{
    return {m_tree, m_index < 0 ? -1 : m_tree->m_nodes[std::size_t(m_index)].end};
}
