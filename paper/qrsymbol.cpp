/*
 * Encodes a text with libqrencode and copies the modules into a vector of its own, so nothing of
 * the library's result outlives the constructor.
 */
#include "paper/qrsymbol.h"

#include "model/apperror.h"

#include <qrencode.h>

#include <memory>

QrSymbol::QrSymbol(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0 leaves the library to pick the smallest symbol that holds the bytes.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.data()),
                          0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        throw AppError(AppError::Kind::BadFormat,
                       QStringLiteral("Не удалось составить QR-код «%1»").arg(text));
    m_size = code->width;
    m_dark.resize(std::size_t(m_size) * std::size_t(m_size));
    for (std::size_t i = 0; i < m_dark.size(); ++i)
        m_dark[i] = (code->data[i] & 1) != 0; // the lowest bit of each byte is the module's colour
}
