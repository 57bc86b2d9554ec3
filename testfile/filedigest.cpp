/*
 * Hashes the bytes in one OpenSSL call and ends the program on failure, so callers get no error to
 * handle.
 */
#include "testfile/filedigest.h"

#include <QByteArray>

#include <openssl/evp.h>

QString testFileSha256(QByteArrayView testFileBytes)
{
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    if (EVP_Digest(testFileBytes.data(), std::size_t(testFileBytes.size()),
                   reinterpret_cast<unsigned char *>(digest.data()), &size, EVP_sha256(),
                   nullptr) != 1)
        qFatal("OpenSSL cannot compute SHA-256");
    // SHA-256 fills only 32 bytes; uncut, the buffer's spare zeros would lengthen the 64-digit
    // hex.
    digest.truncate(qsizetype(size));
    return QString::fromLatin1(digest.toHex());
}
