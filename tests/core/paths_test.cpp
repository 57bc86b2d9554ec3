/*
 * Checks how a test file name gets its extension, and where the state folder lies and how it is
 * made. The folder tests steer the code through XDG_STATE_HOME, which belongs to the whole
 * process, so each unsets it again before the next test runs.
 */
#include "testfile/paths.h"
#include "testfile/statefolder.h"
#include "tests/support/corefixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(TestExtension, replacesTheLastExtensionOfTheFileNameOnly)
{
    EXPECT_EQ(withTestExtension("/t/new"), QStringLiteral("/t/new.tsf"));
    EXPECT_EQ(withTestExtension("/t/a.txt"), QStringLiteral("/t/a.tsf"));
    EXPECT_EQ(withTestExtension("/t/a.b.tsf"), QStringLiteral("/t/a.b.tsf"));
    // The dot in the folder name is not taken for an extension, so the path is added to, not cut
    // at "/t".
    EXPECT_EQ(withTestExtension("/t.v/new"), QStringLiteral("/t.v/new.tsf"));
    EXPECT_EQ(withTestExtension("new"), QStringLiteral("new.tsf"));
    // A closing dot counts as an empty extension, so the result has one dot, not two.
    EXPECT_EQ(withTestExtension("/t/a."), QStringLiteral("/t/a.tsf"));
}

struct StateFolderCase
{
    const char *stateHome; // nullptr: unset
    const char *expected;  // "~" stands for the home folder
};

class StateFolder : public ::testing::TestWithParam<StateFolderCase>
{
protected:
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }
};

TEST_P(StateFolder, followsXdgStateHomeOnlyWhenItIsAbsolute)
{
    if (GetParam().stateHome)
        qputenv("XDG_STATE_HOME", GetParam().stateHome);
    else
        qunsetenv("XDG_STATE_HOME");
    QString expected = QString::fromUtf8(GetParam().expected);
    // Takes the home folder from Qt when the test runs, so the table holds for whichever user runs
    // it.
    expected.replace(u'~', QDir::homePath());
    EXPECT_EQ(stateFolder(), expected);
}

// An empty or relative value gives the same folder as an unset one, and a closing slash is not
// doubled: "/var/st/" gives "/var/st/quorvex".
INSTANTIATE_TEST_SUITE_P(Environments, StateFolder,
                         ::testing::Values(StateFolderCase{nullptr, "~/.local/state/quorvex"},
                                           StateFolderCase{"", "~/.local/state/quorvex"},
                                           StateFolderCase{"relative/state",
                                                           "~/.local/state/quorvex"},
                                           StateFolderCase{"/var/st/", "/var/st/quorvex"}));

TEST(StateSubfolder, isCreatedPrivateWithItsParents)
{
    const QTemporaryDir home;
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/a/b"));
    const QString made = stateSubfolder(QStringLiteral("replaced"));
    // Unset before the first ASSERT, which would leave the test early.
    qunsetenv("XDG_STATE_HOME");
    ASSERT_EQ(made, home.path() + "/a/b/quorvex/replaced");
    EXPECT_TRUE(QFileInfo(made).isDir());
    const auto othersMay = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    for (const QString &folder : {made, QFileInfo(made).absolutePath()})
        EXPECT_FALSE(QFileInfo(folder).permissions() & othersMay) << folder.toStdString();
}

TEST(StateSubfolder, isEmptyWhenItCannotBeMade)
{
    const QTemporaryDir home;
    // A plain file stands where the parent folder should be, so no folder can be made below it.
    ASSERT_TRUE(writeBytes(home.path() + "/file", "x"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/file"));
    EXPECT_TRUE(stateSubfolder(QStringLiteral("replaced")).isEmpty());
    qunsetenv("XDG_STATE_HOME");
}
