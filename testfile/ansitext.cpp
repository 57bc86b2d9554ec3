#include "testfile/ansitext.h"

#include "model/apperror.h"
#include "testfile/layout.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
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
        const QString decoded = decoder.decode(everyByte);
        m_complete = decoded.size() == 256;
        if (m_complete)
            std::copy(decoded.begin(), decoded.end(), m_decoded.begin());
        m_bytes.fill(Unknown);
        for (char16_t c = 0; c < 0x20; ++c)
            m_bytes[c] = c == u'\t' ? Unknown : Control;
    }

    QString decode(QByteArrayView bytes) const
    {
        if (!m_complete)
            return QStringDecoder(CodecName).decode(bytes);
        QString text(bytes.size(), Qt::Uninitialized);
        decodeInto(bytes, text.data());
        return text;
    }

    // The same decoding in one pass with every "|||" replaced from the left, without overlap.
    QString decode(QByteArrayView bytes, QStringView lineBreak) const
    {
        if (!m_complete)
            return decode(bytes).replace(Layout::FileLineBreak, lineBreak.toString());
        const QByteArrayView bars(Layout::FileLineBreak.data(), Layout::FileLineBreak.size());
        // The replacement is never longer than the bars, so the text never outgrows the bytes.
        QString text(bytes.size(), Qt::Uninitialized);
        QChar *out = text.data();
        qsizetype start = 0;
        for (qsizetype bar; (bar = bytes.indexOf(bars, start)) >= 0; start = bar + bars.size()) {
            out = decodeInto(bytes.sliced(start, bar - start), out);
            out = std::copy(lineBreak.begin(), lineBreak.end(), out);
        }
        out = decodeInto(bytes.sliced(start), out);
        text.truncate(out - text.constData());
        return text;
    }

    bool appendEncoded(QByteArray &bytes, QStringView text)
    {
        return append<false>(bytes, text, {});
    }

    bool appendLine(QByteArray &bytes, QStringView text, QByteArrayView lineBreak)
    {
        return append<true>(bytes, text, lineBreak);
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

    // Control characters but the tab are marked in the table, so the common character costs
    // one look-up and one test.
    static constexpr qint16 Control = -3;

    // One line of the file: line breaks of any form become lineBreak and other control
    // characters are dropped. Otherwise control characters are encoded as they are.
    template <bool OneLine>
    bool append(QByteArray &bytes, QStringView text, QByteArrayView lineBreak)
    {
        const qsizetype start = bytes.size();
        const char16_t *chars = text.utf16();
        const qsizetype size = text.size();
        bytes.resize(start + size);
        char *out = bytes.data() + start;
        qint16 *const table = m_bytes.data();
        for (qsizetype i = 0; i < size; ++i) {
            qint16 b = table[chars[i]];
            if (b < 0) [[unlikely]] {
                if (b == Unknown)
                    b = table[chars[i]] = askCodec(QChar(chars[i]));
                if (b == Unrepresentable) {
                    bytes.truncate(start);
                    return false;
                }
                if (b == Control && OneLine) {
                    if (chars[i] == u'\r' || chars[i] == u'\n') {
                        if (chars[i] == u'\r' && i + 1 < size && chars[i + 1] == u'\n')
                            ++i;
                        out = appendBreak(bytes, out, lineBreak, size - i - 1);
                    }
                    continue;
                }
                if (b == Control)
                    b = qint16(chars[i]);
            }
            *out++ = char(b);
        }
        bytes.truncate(out - bytes.constData());
        return true;
    }

    // Writes lineBreak at out with room left for the characters still to come.
    static char *appendBreak(QByteArray &bytes, char *out, QByteArrayView lineBreak,
                             qsizetype toCome)
    {
        const qsizetype at = out - bytes.constData();
        if (at + lineBreak.size() + toCome > bytes.size())
            bytes.resize(at + lineBreak.size() + toCome);
        out = std::copy(lineBreak.begin(), lineBreak.end(), bytes.data() + at);
        return out;
    }

    QChar *decodeInto(QByteArrayView bytes, QChar *out) const
    {
        for (const char b : bytes)
            *out++ = m_decoded[quint8(b)];
        return out;
    }

    bool m_complete = false;
    std::array<QChar, 256> m_decoded;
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

QString decodeAnsi(QByteArrayView bytes, QStringView lineBreak)
{
    Q_ASSERT(lineBreak.size() <= Layout::FileLineBreak.size());
    return codec().decode(bytes, lineBreak);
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

bool appendAnsiLine(QByteArray &bytes, QStringView text, QByteArrayView lineBreak)
{
    return codec().appendLine(bytes, text, lineBreak);
}
