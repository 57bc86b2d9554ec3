/*
 * Fills in the exception that reports a failure, and words the messages it carries. The functions
 * in Messages only return text and throw nothing; the caller puts the text into an AppError
 * together with its kind.
 */
#include "model/apperror.h"

#include <cerrno>

// m_utf8 is converted from the member, because the parameter has already been moved from. This
// relies on m_message being declared before m_utf8, as members are initialised in declaration
// order.
AppError::AppError(Kind kind, QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8()), m_kind(kind)
{
}

namespace Messages {

QString invalidInteger(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QString listIndexOutOfBounds(qint64 index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

QString cannotOpenFile(const QString &path, const QString &reason)
{
    // Both values go into one arg call, so a "%2" inside the path stays as it is and is not
    // replaced by the reason.
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}

QString cannotCreateFile(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

QString cannotWriteOwnFile(const QString &path)
{
    return QStringLiteral("Не удалось записать файл «%1»").arg(path);
}

QString unableToWrite(const QString &path)
{
    return QStringLiteral("Unable to write to %1").arg(path);
}

QString testFileCreationFailed()
{
    return QStringLiteral("Ошибка создания файла теста");
}

QString causeOfSystemError(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Папка не существует");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Нет прав на запись");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Диск заполнен");
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return QStringLiteral("Файл занят другой программой");
    default:
        return {};
    }
}

} // namespace Messages
