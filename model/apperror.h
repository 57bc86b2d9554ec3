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
    // A Russian sentence naming the cause, when it is known ("Диск заполнен"); shown beside the
    // exact message, which stays as users and the test-taking program's authors know it.
    const QString &cause() const { return m_cause; }
    AppError &&withCause(QString cause) &&
    {
        m_cause = std::move(cause);
        return std::move(*this);
    }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
    Box m_box;
    QString m_cause;
};

namespace Messages {
QString invalidInteger(const QString &text);
QString listIndexOutOfBounds(qint64 index);
QString cannotOpenFile(const QString &path, const QString &reason);
QString cannotCreateFile(const QString &path, const QString &reason);
QString unableToWrite(const QString &path);
QString testFileCreationFailed();
// The cause of a failed file operation in the author's words, from the system's error number;
// empty when there is no plainer word for it than the system's own.
QString causeOfSystemError(int errorNumber);
} // namespace Messages
