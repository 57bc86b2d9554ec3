#include "ansitext.h"

#include "apperror.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char CodecName[] = "windows-1251";

QString describeCharacter(char32_t codePoint)
{
    const QString hex = QString::number(uint(codePoint), 16).toUpper().rightJustified(4, u'0');
    return QStringLiteral("«%1» (U+%2)").arg(QString::fromUcs4(&codePoint, 1), hex);
}

[[noreturn]] void reportUnencodable(const QString &text, const QString &where)
{
    for (const char32_t codePoint : text.toUcs4()) {
        QStringEncoder probe(CodecName);
        const QByteArray encoded = probe.encode(QString::fromUcs4(&codePoint, 1));
        if (probe.hasError()) {
            throw AppError(QStringLiteral("Символ %1 нельзя сохранить (%2): файл теста хранится "
                                          "в кодировке Windows-1251, в которой этого символа нет")
                               .arg(describeCharacter(codePoint), where));
        }
    }
    throw AppError(
        QStringLiteral("Текст (%1) нельзя сохранить в кодировке Windows-1251").arg(where));
}

} // namespace

QString decodeAnsi(QByteArrayView bytes)
{
    QStringDecoder decoder(CodecName);
    return decoder.decode(bytes);
}

QByteArray encodeAnsi(const QString &text, const QString &where)
{
    QStringEncoder encoder(CodecName);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        reportUnencodable(text, where);
    return bytes;
}
