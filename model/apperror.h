#pragma once

#include <QString>

#include <exception>

// The one error type that leaves the core and the windows: it carries the exact text the
// author is shown, and whether that text goes into the error box or the plain one.
class AppError : public std::exception
{
public:
    enum class Box { Error, Plain };

    explicit AppError(QString message, Box box = Box::Error);

    const QString &message() const { return m_message; }
    Box box() const { return m_box; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
    Box m_box;
};

namespace Messages {
QString invalidInteger(const QString &text);
QString listIndexOutOfBounds(qint64 index);
QString cannotOpenFile(const QString &path, const QString &reason);
QString cannotCreateFile(const QString &path, const QString &reason);
QString unableToWrite(const QString &path);
QString testFileCreationFailed();
} // namespace Messages
