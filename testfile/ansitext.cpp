#include "testfile/ansitext.h"

#include "model/apperror.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

constexpr char CodecName[] = "windows-1251";

// Windows-1251 is a single-byte code, so Qt's codec answers for every character on its own.
// Asking it once per character and remembering the answer gives exactly its results without
// going through the codec for every line of a file.
class CodecCache
{
public:
    CodecCache()
    {
        QByteArray everyByte(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            everyByte[b] = char(b);
        QStringDecoder decoder(CodecName);
        m_decoded = decoder.decode(everyByte);
        m_bytes.fill(Unknown);
    }

    QString decode(QByteArrayView bytes) const
    {
        if (m_decoded.size() != 256)
            return QStringDecoder(CodecName).decode(bytes);
        QString text(bytes.size(), Qt::Uninitialized);
        QChar *out = text.data();
        for (const char b : bytes)
            *out++ = m_decoded[quint8(b)];
        return text;
    }

    bool appendEncoded(QByteArray &bytes, QStringView text)
    {
        const qsizetype start = bytes.size();
        bytes.resize(start + text.size());
        char *out = bytes.data() + start;
        for (const QChar c : text) {
            qint16 &b = m_bytes[c.unicode()];
            if (b == Unknown)
                b = askCodec(c);
            if (b == Unrepresentable) {
                bytes.truncate(start);
                return false;
            }
            *out++ = char(b);
        }
        return true;
    }

private:
    static constexpr qint16 Unknown = -1;
    static constexpr qint16 Unrepresentable = -2;

    static qint16 askCodec(QChar c)
    {
        if (c.isSurrogate()) // characters beyond the 16-bit range have no place in it
            return Unrepresentable;
        QStringEncoder encoder(CodecName);
        const QByteArray bytes = encoder.encode(QStringView(&c, 1));
        return encoder.hasError() || bytes.size() != 1 ? Unrepresentable : qint16(quint8(bytes[0]));
    }

    QString m_decoded;
    std::array<qint16, 0x10000> m_bytes;
};

CodecCache &codec()
{
    thread_local CodecCache cache;
    return cache;
}

QString describeCharacter(char32_t codePoint)
{
    const QString hex = QString::number(uint(codePoint), 16).toUpper().rightJustified(4, u'0');
    return QStringLiteral("«%1» (U+%2)").arg(QString::fromUcs4(&codePoint, 1), hex);
}

} // namespace

QString decodeAnsi(QByteArrayView bytes)
{
    return codec().decode(bytes);
}

[[noreturn]] void reportUnencodable(const QString &text, const QString &where)
{
    for (const char32_t codePoint : text.toUcs4()) {
        QByteArray scratch;
        if (!appendAnsi(scratch, QString::fromUcs4(&codePoint, 1))) {
            throw AppError(QStringLiteral("Символ %1 нельзя сохранить (%2): файл теста хранится "
                                          "в кодировке Windows-1251, в которой этого символа нет")
                               .arg(describeCharacter(codePoint), where));
        }
    }
    throw AppError(
        QStringLiteral("Текст (%1) нельзя сохранить в кодировке Windows-1251").arg(where));
}

bool appendAnsi(QByteArray &bytes, QStringView text)
{
    return codec().appendEncoded(bytes, text);
}
