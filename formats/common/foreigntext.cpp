#include "formats/common/foreigntext.h"

#include "testfile/ansitext.h"

#include <QStringDecoder>

namespace {

ForeignText decodeWith(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString name)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return {decoder.decode(bytes), std::move(name)};
}

} // namespace

ForeignText decodeForeignText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringDecoder::Utf8, bytes.sliced(3), QStringLiteral("UTF-8"));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringDecoder::Utf16LE, bytes.sliced(2), QStringLiteral("UTF-16"));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringDecoder::Utf16BE, bytes.sliced(2), QStringLiteral("UTF-16"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {std::move(text), QStringLiteral("UTF-8")};
    return {decodeAnsi(bytes), QStringLiteral("Windows-1251")};
}

std::vector<QStringView> textLines(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        lines.push_back(text.sliced(start, end - start));
        const bool crlf = end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n';
        start = end + (crlf ? 2 : 1);
    }
    if (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}
