#include "attempt/jsondom.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <string_view>

namespace {

// Far deeper than any attempt, and a bound on the reader's recursion; deeper documents, and objects
// with more members than an attempt has, go to Qt's reader.
constexpr int MaxDepth = 64;
constexpr rapidjson::SizeType MaxMembers = 64;
// Whole numbers of up to 15 digits are exact as doubles and are written back digit for digit.
constexpr qint64 MaxWhole = 999'999'999'999'999;
// RapidJSON keeps lengths in 32 bits; far larger than any attempt, such bytes are Qt's to read.
constexpr qsizetype MaxPlainSize = qsizetype(1) << 30;

using Member = rapidjson::Value::ConstMemberIterator;
// A plain object has at most MaxMembers members.
using Members = std::array<Member, MaxMembers>;

std::string_view textOf(const rapidjson::Value &string)
{
    return {string.GetString(), string.GetStringLength()};
}

// An object's members but leftOut, sorted by key as Qt sorts them: plain keys are ASCII, so
// bytes sort them the same. The documents the programs write are in order already, and known to
// be once read.
std::size_t sortedMembers(const rapidjson::Value &object, std::string_view leftOut, bool inOrder,
                          Members &members)
{
    std::size_t count = 0;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        if (textOf(it->name) != leftOut)
            members[count++] = it;
    }
    const auto byKey = [](Member a, Member b) { return textOf(a->name) < textOf(b->name); };
    if (!inOrder && !std::is_sorted(members.begin(), members.begin() + count, byKey))
        std::sort(members.begin(), members.begin() + count, byKey);
    return count;
}

// Whether an object anywhere in value names a key twice.
bool hasRepeatedKey(const rapidjson::Value &value)
{
    if (value.IsArray()) {
        return std::any_of(value.Begin(), value.End(),
                           [](const rapidjson::Value &item) { return hasRepeatedKey(item); });
    }
    if (!value.IsObject())
        return false;
    Members members;
    const std::size_t count = sortedMembers(value, {}, false, members);
    for (std::size_t m = 0; m < count; ++m) {
        if ((m > 0 && textOf(members[m - 1]->name) == textOf(members[m]->name)) ||
            hasRepeatedKey(members[m]->value))
            return true;
    }
    return false;
}

// The compact JSON Qt writes. Plain strings need no escapes and plain numbers are whole, so
// both are written as the file has them.
class CompactWriter
{
public:
    CompactWriter(std::size_t size, bool keysInOrder) : m_keysInOrder(keysInOrder)
    {
        m_out.Reserve(size);
    }

    void write(const rapidjson::Value &value, std::string_view leftOut)
    {
        switch (value.GetType()) {
        case rapidjson::kNullType:
            put("null");
            break;
        case rapidjson::kFalseType:
            put("false");
            break;
        case rapidjson::kTrueType:
            put("true");
            break;
        case rapidjson::kNumberType: {
            std::array<char, 24> digits{};
            const auto written =
                std::to_chars(digits.data(), digits.data() + digits.size(), value.GetInt64());
            put({digits.data(), std::size_t(written.ptr - digits.data())});
            break;
        }
        case rapidjson::kStringType:
            putString(value);
            break;
        case rapidjson::kArrayType:
            m_out.Put('[');
            for (const rapidjson::Value &item : value.GetArray()) {
                if (&item != value.Begin())
                    m_out.Put(',');
                write(item, {});
            }
            m_out.Put(']');
            break;
        case rapidjson::kObjectType: {
            Members members;
            const std::size_t count = sortedMembers(value, leftOut, m_keysInOrder, members);
            m_out.Put('{');
            for (std::size_t m = 0; m < count; ++m) {
                if (m != 0)
                    m_out.Put(',');
                putString(members[m]->name);
                m_out.Put(':');
                write(members[m]->value, {});
            }
            m_out.Put('}');
            break;
        }
        }
    }

    QByteArray bytes() const { return {m_out.GetString(), qsizetype(m_out.GetSize())}; }

private:
    void put(std::string_view bytes)
    {
        std::memcpy(m_out.Push(bytes.size()), bytes.data(), bytes.size());
    }
    void putString(const rapidjson::Value &string)
    {
        m_out.Put('"');
        put(textOf(string));
        m_out.Put('"');
    }

    const bool m_keysInOrder;
    rapidjson::StringBuffer m_out;
};

// Passes RapidJSON's reading on to the document, and stops it at the first value outside the
// plain form.
class PlainReading
{
public:
    explicit PlainReading(rapidjson::Document &document) : m_document(document) {}

    // Keys in Qt's order, as the programs write them, cannot repeat; a document with others must
    // be looked through once read.
    bool keysOutOfOrder() const { return m_keysOutOfOrder; }

    bool Null() { return m_document.Null(); }
    bool Bool(bool b) { return m_document.Bool(b); }
    bool Int(int i) { return m_document.Int(i); }
    bool Uint(unsigned i) { return m_document.Uint(i); }
    bool Int64(int64_t i) { return i >= -MaxWhole && m_document.Int64(i); }
    bool Uint64(uint64_t i) { return i <= quint64(MaxWhole) && m_document.Uint64(i); }
    // Fractions and exponents are Qt's to read.
    bool Double(double) { return false; }
    bool RawNumber(const char *, rapidjson::SizeType, bool) { return false; }
    bool String(const char *text, rapidjson::SizeType length, bool copy)
    {
        // Qt's reader drops a byte order mark that starts a string.
        return !std::string_view(text, length).starts_with("\xef\xbb\xbf") &&
               m_document.String(text, length, copy);
    }
    bool Key(const char *text, rapidjson::SizeType length, bool copy)
    {
        const std::string_view key(text, length);
        if (!std::all_of(key.begin(), key.end(), [](char c) { return uchar(c) < 0x80; }))
            return false;
        // Read in place, so the key stays where it is while its object is read.
        std::string_view &previous = m_lastKeys[std::size_t(m_depth)];
        m_keysOutOfOrder = m_keysOutOfOrder || (previous.data() && !(previous < key));
        previous = key;
        return m_document.Key(text, length, copy);
    }
    // The reader recurses for every level: a file nested very deep must not exhaust the stack.
    bool StartObject()
    {
        if (++m_depth > MaxDepth)
            return false;
        m_lastKeys[std::size_t(m_depth)] = {};
        return m_document.StartObject();
    }
    bool EndObject(rapidjson::SizeType count)
    {
        --m_depth;
        return count <= MaxMembers && m_document.EndObject(count);
    }
    bool StartArray() { return ++m_depth <= MaxDepth && m_document.StartArray(); }
    bool EndArray(rapidjson::SizeType count)
    {
        --m_depth;
        return m_document.EndArray(count);
    }

private:
    rapidjson::Document &m_document;
    int m_depth = 0;
    std::array<std::string_view, MaxDepth + 1> m_lastKeys{};
    bool m_keysOutOfOrder = false;
};

rapidjson::Value copyOf(const QJsonValue &value, rapidjson::Document::AllocatorType &allocator)
{
    const auto stringOf = [&allocator](const QString &text) {
        const QByteArray utf8 = text.toUtf8();
        return rapidjson::Value(utf8.constData(), rapidjson::SizeType(utf8.size()), allocator);
    };
    switch (value.type()) {
    case QJsonValue::Bool:
        return rapidjson::Value(value.toBool());
    case QJsonValue::Double:
        return rapidjson::Value(value.toDouble());
    case QJsonValue::String:
        return stringOf(value.toString());
    case QJsonValue::Array: {
        rapidjson::Value array(rapidjson::kArrayType);
        for (const QJsonValue item : value.toArray())
            array.PushBack(copyOf(item, allocator), allocator);
        return array;
    }
    case QJsonValue::Object: {
        rapidjson::Value object(rapidjson::kObjectType);
        const QJsonObject members = value.toObject();
        for (auto it = members.begin(); it != members.end(); ++it)
            object.AddMember(stringOf(it.key()), copyOf(it.value(), allocator), allocator);
        return object;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

} // namespace

std::optional<JsonDom> JsonDom::readPlain(QByteArrayView bytes)
{
    // Escapes are Qt's to read; and RapidJSON would take a zero byte for the end of the text.
    if (bytes.size() > MaxPlainSize || bytes.contains('\\') || bytes.contains('\0'))
        return std::nullopt;
    JsonDom dom;
    // RapidJSON skips spaces 16 bytes at a time, reading up to 15 bytes past the end of the text.
    constexpr qsizetype Padding = 16;
    dom.m_text = QByteArray(bytes.size() + Padding, '\0');
    std::copy(bytes.begin(), bytes.end(), dom.m_text.data());
    bool read = false;
    const auto parse = [&](rapidjson::Document &document) {
        rapidjson::InsituStringStream stream(dom.m_text.data());
        PlainReading plain(document);
        rapidjson::Reader reader;
        constexpr unsigned Flags =
            rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag;
        read = !reader.Parse<Flags>(stream, plain).IsError();
        dom.m_keysInOrder = !plain.keysOutOfOrder();
        return read;
    };
    dom.m_document.Populate(parse);
    if (!read || !dom.m_document.IsObject() ||
        (!dom.m_keysInOrder && hasRepeatedKey(dom.m_document)))
        return std::nullopt;
    return dom;
}

JsonDom::JsonDom(const QJsonObject &object)
{
    static_cast<rapidjson::Value &>(m_document) = copyOf(object, m_document.GetAllocator());
}

QByteArray JsonDom::compactWithout(QLatin1StringView key) const
{
    // Compact JSON of plain bytes is never longer than they are: only spaces are left out.
    CompactWriter writer(std::size_t(m_text.size()), m_keysInOrder);
    writer.write(m_document, std::string_view(key.data(), std::size_t(key.size())));
    return writer.bytes();
}

QString JsonDom::Value::toString() const
{
    return type() == Type::String
               ? QString::fromUtf8(m_value->GetString(), qsizetype(m_value->GetStringLength()))
               : QString();
}

JsonDom::Value JsonDom::Value::value(QLatin1StringView key) const
{
    if (type() != Type::Object)
        return Value(nullptr);
    const rapidjson::Value name(rapidjson::StringRef(key.data(), rapidjson::SizeType(key.size())));
    const auto member = m_value->FindMember(name);
    return Value(member == m_value->MemberEnd() ? nullptr : &member->value);
}
