#pragma once

// What the fault tests share: another user, a child process of its own, and the error an action
// ends in.

#include "model/apperror.h"
#include "model/test.h"
#include "testfile/writer.h"
#include "tests/support/testfiles.h"
#include "tests/support/tmpfs.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

constexpr uid_t Nobody = 65534;

inline QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

inline bool isRoot()
{
    return ::geteuid() == 0;
}

inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The error an action ends in, or nothing when it succeeded.
inline std::optional<AppError> errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &error) {
        return error;
    }
    return std::nullopt;
}

// The message a save failure gives, or nothing when the action succeeded.
inline std::optional<QString> failureOf(const std::function<void()> &action)
{
    const std::optional<AppError> error = errorOf(action);
    return error ? std::optional(error->message()) : std::nullopt;
}

// Runs check in a child process and answers its exit code; the child's own limits and
// identity end with it.
inline int inChild(const std::function<int()> &check)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(check());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs check in a child process as uid and gid 65534 with no other groups; 3 when the child
// could not become that user.
inline int asNobody(const std::function<int()> &check)
{
    return inChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
            ::setresuid(Nobody, Nobody, Nobody) != 0)
            return 3;
        return check();
    });
}

// A folder of its own with the earlier file of each case, which every failed save must leave.
class SaveFaults : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString folder = dir.path();
    QString path = dir.filePath(QStringLiteral("test.tsf"));
    QByteArray earlier;

    int faultPoints = 0;

    void countFaultPoint(int points = 1) { faultPoints += points; }

    void TearDown() override
    {
        unmountTmpfs(folder);
        if (faultPoints > 0) {
            RecordProperty("fault_points", faultPoints);
            std::printf("%d fault points tried, earlier files kept at each\n", faultPoints);
        }
    }

    void writeEarlier(const TTest &test)
    {
        SaveTestFile(test);
        earlier = readBytes(path);
    }

    void expectEarlierKept(const QStringList &allowed = {QStringLiteral("test.tsf")})
    {
        EXPECT_EQ(sha256(readBytes(path)), sha256(earlier));
        QStringList files = filesIn(folder);
        files.removeAll(QStringLiteral(".filler"));
        EXPECT_EQ(files, allowed);
    }
};
