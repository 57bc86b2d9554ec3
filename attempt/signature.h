#pragma once

#include "attempt/attemptjson.h"

#include <QByteArray>
#include <QString>

// The signature lets the results window notice a file edited after the test. It is keyed by the
// test's password, so anyone who can read the test file can sign an edited attempt too.

// Hex HMAC-SHA-256 of signedBytes, the compact JSON of everything but the signature (its keys
// sorted, so the signature does not depend on the file's layout), keyed by the UTF-8 password.
QString attemptSignature(const QByteArray &signedBytes, const QString &password);

enum class SignatureCheck {
    Holds,     // signed with this password, unchanged since
    Broken,    // the file was changed after signing, or signed with another password
    Missing,   // the test has a password but the file carries no signature
    NoPassword // the test has no password: there is nothing to check against
};

SignatureCheck checkSignature(const AttemptReading &reading, const QString &password);
