#include "testfile/ansitext.h"

#include "model/apperror.h"
#include "model/linebreaks.h"
#include "testfile/layout.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>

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
            m_bytes[c] = isStrayControl(c) || c == u'\r' || c == u'\n' ? Control : Unknown;
    }

    QString decode(QByteArrayView bytes, LineShift shift) const
    {
        if (!m_complete)
            return QStringDecoder(CodecName).decode(unscrambled(bytes, shift));
        return shift.scrambled ? decodeLine<true, false>(bytes, shift.first, {})
                               : decodeLine<false, false>(bytes, 0, {});
    }

    QString decode(QByteArrayView bytes, LineShift shift, QStringView lineBreak) const
    {
        if (!m_complete)
            return decode(bytes, shift).replace(Layout::FileLineBreak, lineBreak.toString());
        return shift.scrambled ? decodeLine<true, true>(bytes, shift.first, lineBreak)
                               : decodeLine<false, true>(bytes, 0, lineBreak);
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

    // Unscrambles each byte on its way through the table when Scrambled, against a block of
    // shifts rather than a running one, so no byte waits for the previous one's shift.
    template <bool Scrambled, bool Bars>
    QString decodeLine(QByteArrayView bytes, int first, QStringView lineBreak) const
    {
        const quint8 *in = reinterpret_cast<const quint8 *>(bytes.data());
        const qsizetype size = bytes.size();
        QString text(size, Qt::Uninitialized);
        QChar *out = text.data();
        if constexpr (Scrambled) {
            const quint8 *shifts = blockShifts(first);
            for (qsizetype start = 0; start < size; start += ScrambleBlock) {
                const qsizetype end = std::min(size, start + ScrambleBlock);
                for (qsizetype j = start; j < end; ++j)
                    out[j] = m_decoded[quint8(in[j] + shifts[j - start])];
            }
        } else {
            for (qsizetype j = 0; j < size; ++j)
                out[j] = m_decoded[in[j]];
        }
        if constexpr (Bars)
            replaceBars(text, lineBreak);
        return text;
    }

    // Every "|||" becomes lineBreak, from the left and without overlap, in place: the
    // replacement is never longer than the bars, so it never overtakes the text still to read.
    static void replaceBars(QString &text, QStringView lineBreak)
    {
        QChar *const begin = text.data();
        const QStringView all(begin, text.size());
        QChar *out = begin;
        qsizetype from = 0; // the first character not yet moved down
        for (qsizetype bar = 0; (bar = all.indexOf(u'|', bar)) >= 0 && bar + 2 < all.size();) {
            if (all[bar + 1] != u'|' || all[bar + 2] != u'|') {
                ++bar;
                continue;
            }
            out = moveDown(begin + from, begin + bar, out);
            out = std::copy(lineBreak.begin(), lineBreak.end(), out);
            from = bar += 3;
        }
        if (from > 0) {
            out = moveDown(begin + from, begin + all.size(), out);
            text.truncate(out - begin);
        }
    }

    // Moves [from, to) down to out, which it may overlap.
    static QChar *moveDown(const QChar *from, const QChar *to, QChar *out)
    {
        std::memmove(out, from, std::size_t(to - from) * sizeof(QChar));
        return out + (to - from);
    }

    static QByteArray unscrambled(QByteArrayView bytes, LineShift shift)
    {
        QByteArray plain(bytes.size(), Qt::Uninitialized);
        for (qsizetype j = 0; j < bytes.size(); ++j)
            plain[j] = shift.unscramble(bytes[j], j);
        return plain;
    }

    bool m_complete = false;
    std::array<QChar, 256> m_decoded;
    std::array<qint16, 0x10000> m_bytes;
};

// The program encodes on its one interface thread. A thread-local table made the compiler find
// the table anew for every character encoded.
CodecCache &codec()
{
    static CodecCache cache;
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
    return codec().decode(bytes, LineShift());
}

QString decodeAnsi(QByteArrayView bytes, LineShift shift)
{
    return codec().decode(bytes, shift);
}

QString decodeAnsi(QByteArrayView bytes, LineShift shift, QStringView lineBreak)
{
    Q_ASSERT(lineBreak.size() <= Layout::FileLineBreak.size());
    return codec().decode(bytes, shift, lineBreak);
}

[[noreturn]] void reportUnencodable(const QString &text, const QString &where)
{
    for (const char32_t codePoint : text.toUcs4()) {
        QByteArray scratch;
        if (!appendAnsi(scratch, QString::fromUcs4(&codePoint, 1))) {
            throw AppError(AppError::Kind::Unencodable,
                           QStringLiteral("Символ %1 нельзя сохранить (%2): файл теста хранится "
                                          "в кодировке Windows-1251, в которой этого символа нет")
                               .arg(describeCharacter(codePoint), where));
        }
    }
    throw AppError(
        AppError::Kind::Unencodable,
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
