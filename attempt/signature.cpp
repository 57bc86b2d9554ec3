/*
 * Signs an attempt's bytes with the test's password and compares that with the signature read from
 * the file.
 */
#include "attempt/signature.h"

#include <array>
#include <new>
#include <openssl/evp.h>
#include <openssl/hmac.h>

QString attemptSignature(const QByteArray &signedBytes, const QString &password)
{
    // OpenSSL's SHA-256 runs on the processor's own instructions; Qt's took most of the time
    // of checking a class's files.
    const QByteArray key = password.toUtf8();
    // The buffer fits the longest digest OpenSSL has; length receives the bytes really written, 32
    // for SHA-256, which become 64 hex digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    // HMAC returns null on failure, and the buffer then holds no signature to return.
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()),
              reinterpret_cast<const unsigned char *>(signedBytes.constData()),
              std::size_t(signedBytes.size()), mac.data(), &length))
        throw std::bad_alloc();
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(mac.data()), qsizetype(length)).toHex());
}

SignatureCheck checkSignature(const AttemptReading &reading, const QString &password)
{
    // This comes before the test for a missing signature, so an unsigned file of a test without a
    // password gives NoPassword, not Missing.
    if (password.isEmpty())
        return SignatureCheck::NoPassword;
    if (reading.signature.isEmpty())
        return SignatureCheck::Missing;
    const QString expected = attemptSignature(reading.signedBytes, password);
    // Hex digits mean the same in either case, so a signature in capitals still holds.
    return reading.signature.compare(expected, Qt::CaseInsensitive) == 0 ? SignatureCheck::Holds
                                                                         : SignatureCheck::Broken;
}
