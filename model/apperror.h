#pragma once

#include <QString>

#include <exception>

// The one error type that leaves the core and the windows: it carries the exact text the
// author is shown and what kind of failure it is, so callers branch on the kind, never on
// the words.
class AppError : public std::exception
{
public:
    enum class Kind {
        CannotOpen,  // a file cannot be opened or read at all
        CannotWrite, // a file cannot be created or written
        BadFormat,   // what was read is not what it should be
        Unencodable, // a text holds a character the file cannot hold
        OutOfMemory,
    };

    AppError(Kind kind, QString message);

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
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
    Kind m_kind;
    QString m_cause;
};

namespace Messages {
QString invalidInteger(const QString &text);
QString listIndexOutOfBounds(qint64 index);
QString cannotOpenFile(const QString &path, const QString &reason);
QString cannotCreateFile(const QString &path, const QString &reason);
QString unableToWrite(const QString &path);
// The exact English messages belong to the test file and its pictures; what the program writes
// beyond them (exports, PDF, results) is told in Russian.
QString cannotWriteOwnFile(const QString &path);
QString testFileCreationFailed();
// The cause of a failed file operation in the author's words, from the system's error number;
// empty when there is no plainer word for it than the system's own.
QString causeOfSystemError(int errorNumber);
} // namespace Messages
