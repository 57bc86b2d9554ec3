// Saves killed at 200 points each, in every way a test is saved: by quorvex-tsf's convert and
// scramble and by the authoring windows, replacing the file or rewriting it in place. The shim
// kills the program at a chosen call that changes a file, or inside a write, chosen from a fixed
// seed, so a failure replays exactly. After each kill the file is whole, old or new, or else its
// old version is in the state folder, the next start says so and restore puts it back.
#include "testfile/replacedcopy.h"
#include "testfile/writer.h"
#include "tests/cli/toolrun.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <unistd.h>

namespace {

struct NewVersion
{
    int questions;
    QChar letter;
};

const NewVersion NewVersions[] = {{40, u'п'}, {80, u'р'}}; // shorter and longer than the old

struct KillMode
{
    const char *what;
    bool inPlace;  // a second name keeps the file from being replaced
    unsigned seed; // where the 200 kills fall
    const char *program;
    // The save of version to target; source is that version as a file of its own.
    std::function<QStringList(const NewVersion &, const QString &source, const QString &target)>
        args;
};

const auto convertArgs = [](const NewVersion &, const QString &source, const QString &target) {
    return QStringList{QStringLiteral("convert"), source, target};
};
const auto scrambleArgs = [](const NewVersion &, const QString &source, const QString &target) {
    return QStringList{QStringLiteral("scramble"), source, target};
};
const auto windowScrambled = [](const NewVersion &version, const QString &, const QString &target) {
    return QStringList{target, QString::number(version.questions), QString(version.letter)};
};

const KillMode KillModes[] = {
    {"replaced_by_convert", false, 1801, QUORVEX_TSF, convertArgs},
    {"in_place_by_convert", true, 1802, QUORVEX_TSF, convertArgs},
    {"replaced_by_scramble", false, 1803, QUORVEX_TSF, scrambleArgs},
    {"in_place_by_scramble", true, 1804, QUORVEX_TSF, scrambleArgs},
    {"replaced_scrambled_by_the_window", false, 1805, QUORVEX_WINDOW_SAVE, windowScrambled},
    {"in_place_scrambled_by_the_window", true, 1806, QUORVEX_WINDOW_SAVE, windowScrambled},
};

// Named in the test list by what it is, not by its bytes.
void PrintTo(const KillMode &mode, std::ostream *out)
{
    *out << mode.what;
}

constexpr int Kills = 200;

class KilledSave : public testing::TestWithParam<KillMode>
{
protected:
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("tests"));
    QString state = dir.filePath(QStringLiteral("state"));
    QString target = folder + QStringLiteral("/killed.tsf");
    QString otherName = folder + QStringLiteral("/same.tsf");
    QByteArray old = testFileBytes(largestTest(target, 60, u'о'));
    QByteArray earlierState = qgetenv("XDG_STATE_HOME");

    void SetUp() override { qputenv("XDG_STATE_HOME", QFile::encodeName(state)); }
    void TearDown() override { qputenv("XDG_STATE_HOME", earlierState); }

    QString sourceOf(const NewVersion &version) const
    {
        return dir.filePath(QStringLiteral("new-%1.tsf").arg(version.questions));
    }

    // The old version alone, as before every save.
    void reset()
    {
        ASSERT_TRUE(QDir(folder).removeRecursively() && QDir(state).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(writeBytes(target, old));
        if (GetParam().inPlace) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(otherName).constData()),
                      0);
        }
    }

    ToolRun run(const char *program, const QStringList &args,
                const std::pair<QString, QString> &shimSetting) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVEX_FAULT_SHIM));
        environment.insert(shimSetting.first, shimSetting.second);
        // A sanitized program must otherwise be the first to load its runtime.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":verify_asan_link_order=0"));
        return runProgram(QString::fromLocal8Bit(program), args, environment);
    }

    // The number of calls that change a file in a whole save by args, and what it leaves.
    std::pair<long, QByteArray> wholeSave(const char *program, const QStringList &args)
    {
        reset();
        const QString counted = dir.filePath(QStringLiteral("calls"));
        const ToolRun saved = run(program, args, {QStringLiteral("QUORVEX_CALLS"), counted});
        EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
        return {readBytes(counted).trimmed().toLong(), readBytes(target)};
    }
};

TEST_P(KilledSave, leavesTheFileWholeOrItsOldVersionToPutBack)
{
    const KillMode &mode = GetParam();
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Expected
    {
        long calls;
        QList<QByteArray> whole; // the versions the file may be left with
    };
    std::vector<Expected> expected;
    for (const NewVersion &version : NewVersions) {
        ASSERT_TRUE(writeBytes(
            sourceOf(version),
            testFileBytes(largestTest(sourceOf(version), version.questions, version.letter))));
        const auto [calls, saved] =
            wholeSave(mode.program, mode.args(version, sourceOf(version), target));
        ASSERT_GT(calls, 0) << "the shim saw no call: is it loaded?";
        Expected e{calls, {old, saved}};
        ASSERT_NE(saved, old);
        expected.push_back(e);
    }

    std::mt19937 random(mode.seed);
    int putBack = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const NewVersion &version = NewVersions[kill % 2];
        const Expected &e = expected[std::size_t(kill % 2)];
        const long call = std::uniform_int_distribution<long>(0, e.calls - 1)(random);
        const int millionths = std::uniform_int_distribution<int>(0, 999999)(random);
        const QString point = QStringLiteral("%1:%2").arg(call).arg(millionths);
        const QStringList args = mode.args(version, sourceOf(version), target);
        SCOPED_TRACE(QStringLiteral("kill %1 of seed %2, replay with QUORVEX_KILL_AT=%3 %4 %5")
                         .arg(kill)
                         .arg(mode.seed)
                         .arg(point, QString::fromLocal8Bit(mode.program), args.join(u' '))
                         .toStdString());
        reset();
        const ToolRun killed = run(mode.program, args, {QStringLiteral("QUORVEX_KILL_AT"), point});
        ASSERT_EQ(killed.exitCode, -1) << "not killed: " << killed.err.toStdString();

        const QByteArray now = readBytes(target);
        if (mode.inPlace) {
            ASSERT_EQ(readBytes(otherName), now) << "the two names parted";
        }
        if (e.whole.contains(now))
            continue;
        const std::optional<QString> copy = unfinishedSaveCopy(target);
        ASSERT_TRUE(copy.has_value()) << "torn, and no old version kept";
        const QByteArray kept = readBytes(*copy);
        ASSERT_TRUE(e.whole.contains(kept) && kept != e.whole[1]) << "the kept copy is no version";

        const QString said = QString::fromUtf8(
            runProgram(QStringLiteral(QUORVEX_TSF), {QStringLiteral("dump"), target}).err);
        EXPECT_TRUE(said.contains(QStringLiteral("было прервано")) &&
                    said.contains(QStringLiteral("quorvex-tsf restore ") + target))
            << said.toStdString();
        const ToolRun restored =
            runProgram(QStringLiteral(QUORVEX_TSF), {QStringLiteral("restore"), target});
        EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
        EXPECT_EQ(readBytes(target), kept);
        EXPECT_FALSE(unfinishedSaveCopy(target).has_value());
        ++putBack;
    }
    std::printf("%s: %d kills among %ld and %ld calls, %d left the old version only in the state "
                "folder, all put back\n",
                mode.what, Kills, expected[0].calls, expected[1].calls, putBack);
    RecordProperty("put_back", putBack);
    if (!mode.inPlace) {
        EXPECT_EQ(putBack, 0) << "a replacing save tore the file";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, KilledSave, testing::ValuesIn(KillModes),
                         [](const auto &mode) { return std::string(mode.param.what); });

} // namespace
