// Faults no real file system gives on demand, made by loading a shim into quorvex-tsf that fails
// or kills it at one chosen system call.
#include "tests/cli/toolrun.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ShimmedTool : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("t.tsf"));
    QString state = dir.filePath(QStringLiteral("state"));

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("one-question.tsf")), path));
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }

    // quorvex-tsf with fault ("<call>:<kill or errno>[:<calls let through>]"), or none.
    ToolRun run(const QStringList &args, const QString &fault = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
        if (!fault.isEmpty()) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVEX_FAULT_SHIM));
            environment.insert(QStringLiteral("QUORVEX_FAULT"), fault);
            // A sanitized program must otherwise be the first to load its runtime.
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                   QStringLiteral(":verify_asan_link_order=0"));
        }
        return runProgram(QStringLiteral(QUORVEX_TSF), args, environment);
    }

    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// A kill between making the new file and renaming it over the old one leaves a complete copy
// beside the test. The next opening names it and the next save removes it, while files of the
// user's that only look alike stay, before and after.
TEST_F(ShimmedTool, copyLeftByAKilledSaveIsNamedThenRemovedByTheNext)
{
    for (const char *ownName : {"t.tsf.backup", "t.tsf.Ab12Cd"})
        ASSERT_TRUE(writeBytes(dir.filePath(QString::fromLatin1(ownName)), "own"));
    const QByteArray before = readBytes(path);

    EXPECT_EQ(run({QStringLiteral("scramble"), path, path}, QStringLiteral("rename:kill")).exitCode,
              -1);
    EXPECT_EQ(readBytes(path), before);
    QStringList leftovers = entries();
    leftovers.removeAll(QStringLiteral("t.tsf"));
    leftovers.removeAll(QStringLiteral("t.tsf.backup"));
    leftovers.removeAll(QStringLiteral("t.tsf.Ab12Cd"));
    ASSERT_EQ(leftovers.size(), 1)
        << "the kill left no copy: " << leftovers.join(u' ').toStdString();
    const QString leftover = dir.filePath(leftovers.first());

    const ToolRun opened = run({QStringLiteral("dump"), path});
    EXPECT_EQ(opened.exitCode, 0);
    const QString said = QString::fromUtf8(opened.err);
    EXPECT_TRUE(said.contains(leftover)) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("backup")) || said.contains(QStringLiteral("Ab12Cd")))
        << said.toStdString();

    ASSERT_EQ(run({QStringLiteral("scramble"), path, path}).exitCode, 0);
    EXPECT_NE(readBytes(path), before);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("t.tsf"), QStringLiteral("t.tsf.Ab12Cd"),
                                      QStringLiteral("t.tsf.backup")}));
    EXPECT_TRUE(run({QStringLiteral("dump"), path}).err.isEmpty());
}

} // namespace

namespace {

// A kill after the new bytes went over the old ones in place, before the file was cut to size,
// leaves the old version only in the state folder. Every command that opens the file says so and
// how to put it back, which restore does, once.
TEST_F(ShimmedTool, oldVersionOfAKilledInPlaceSaveIsNamedAndPutBack)
{
    // A second name makes the save write in place: a replacement would part the two names.
    const QString otherName = dir.filePath(QStringLiteral("same.tsf"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData()),
              0);
    const QByteArray before = readBytes(path);

    EXPECT_EQ(
        run({QStringLiteral("scramble"), path, path}, QStringLiteral("ftruncate:kill")).exitCode,
        -1);
    EXPECT_NE(readBytes(path), before);

    const ToolRun opened = run({QStringLiteral("dump"), path});
    const QString said = QString::fromUtf8(opened.err);
    EXPECT_TRUE(said.contains(QStringLiteral("было прервано")) &&
                said.contains(QStringLiteral("quorvex-tsf restore ") + path))
        << said.toStdString();

    const ToolRun restored = run({QStringLiteral("restore"), path});
    EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(readBytes(otherName), before);
    EXPECT_TRUE(run({QStringLiteral("dump"), path}).err.isEmpty());

    const ToolRun again = run({QStringLiteral("restore"), path});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(again.err).contains(QStringLiteral("прежней версии нет")));
}

} // namespace

namespace {

struct ReplaceFault
{
    const char *fault;
    bool newContentIn; // the fault comes after the new file is in place
    const char *said;  // in the message or its cause
};

// Faults of the replacing save that only a shim can make, each told as what it is: a link into
// place that keeps failing leaves the old file and names the system's reason, and a folder that
// cannot be synced after the rename says the new content is already there.
TEST_F(ShimmedTool, replaceFaultsSayWhatHappened)
{
    const ReplaceFault faults[] = {
        {"linkat:5", false, "Input/output error"},
        {"fsync:5", true, "Новое содержимое уже в файле"},
    };
    const QByteArray before = readBytes(path);
    for (const ReplaceFault &c : faults) {
        SCOPED_TRACE(c.fault);
        ASSERT_TRUE(writeBytes(path, before));
        const ToolRun saved =
            run({QStringLiteral("scramble"), path, path}, QString::fromLatin1(c.fault));
        EXPECT_EQ(saved.exitCode, 2);
        const QString said = QString::fromUtf8(saved.err);
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Unknown error"))) << said.toStdString();
        EXPECT_EQ(readBytes(path) != before, c.newContentIn);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("t.tsf")});
    }
}

} // namespace

namespace {

struct InPlaceFault
{
    const char *fault;
    bool longer;      // the new content is longer than the old
    bool copyKept;    // the state folder still holds the old content, and the message says where
    const char *said; // in the message's cause
};

// An in-place save whose cut or sync keeps failing puts the old bytes back over the new ones;
// the message says what the file then holds, and where the copy of the old content is when the
// file may not hold it whole.
TEST_F(ShimmedTool, failedInPlaceSaveSaysWhatTheFileHolds)
{
    const QString otherName = dir.filePath(QStringLiteral("same.tsf"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData()),
              0);
    const QByteArray before = readBytes(path);
    const QString longer = dir.filePath(QStringLiteral("longer.tsf"));
    ASSERT_TRUE(writeBytes(
        longer, QByteArray(before).replace("qtext_=", "qtext_=" + QByteArray(5000, 'x'))));
    const InPlaceFault faults[] = {
        {"ftruncate:5", false, false, "; прежнее содержимое файла сохранено"},
        {"ftruncate:5", true, true,
         "; прежнее содержимое возвращено в начало файла, но за ним остался конец нового: файл "
         "не удалось укоротить до прежней длины; его копия лежит в «"},
        // The copy of the old content and its record in the state folder are synced first.
        {"fdatasync:5:2", true, true,
         "; прежнее содержимое возвращено в файл, но система не подтвердила, что оно записано на "
         "диск; его копия лежит в «"},
    };
    for (const InPlaceFault &c : faults) {
        SCOPED_TRACE(std::string(c.fault) + (c.longer ? ", longer" : ""));
        const QStringList args = c.longer ? QStringList{QStringLiteral("convert"), longer, path}
                                          : QStringList{QStringLiteral("scramble"), path, path};
        const ToolRun saved = run(args, QString::fromLatin1(c.fault));
        EXPECT_EQ(saved.exitCode, 2);
        const QString said = QString::fromUtf8(saved.err);
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
        EXPECT_TRUE(readBytes(path).startsWith(before));
        const ToolRun restored = run({QStringLiteral("restore"), path});
        EXPECT_EQ(restored.exitCode, c.copyKept ? 0 : 2) << restored.err.toStdString();
        EXPECT_EQ(readBytes(path), before);
    }
}

} // namespace
