#include "testfile/wholefile.h"

#include "model/apperror.h"

#include <QFile>

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(Messages::cannotOpenFile(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(Messages::cannotOpenFile(path, file.errorString()));
    return bytes;
}
