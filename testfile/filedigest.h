#pragma once

#include <QByteArrayView>
#include <QString>

// Lower-case hex SHA-256 of a test file's bytes: which version of the test an attempt was at,
// and what a machine-read answer sheet's code names. Computed by OpenSSL: Qt's own SHA-256 took
// most of the time of printing a test file of 100 MB.
QString testFileSha256(QByteArrayView testFileBytes);
