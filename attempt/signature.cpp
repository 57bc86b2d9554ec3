#include "attempt/signature.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

QString attemptSignature(const QJsonObject &unsignedPart, const QString &password)
{
    // Compact JSON sorts the keys, so the signed bytes do not depend on the file's layout.
    const QByteArray data = QJsonDocument(unsignedPart).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(data, password.toUtf8(), QCryptographicHash::Sha256)
            .toHex());
}

SignatureCheck checkSignature(const AttemptReading &reading, const QString &password)
{
    if (password.isEmpty())
        return SignatureCheck::NoPassword;
    if (reading.signature.isEmpty())
        return SignatureCheck::Missing;
    const QString expected = attemptSignature(reading.signedPart, password);
    return reading.signature.compare(expected, Qt::CaseInsensitive) == 0 ? SignatureCheck::Holds
                                                                         : SignatureCheck::Broken;
}
