// scramble and unscramble write the same bytes as saving does, also over their own input; dump
// reads both forms alike.
#include "tests/cli/toolrun.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString plainGolden = QStringLiteral("one-question.tsf");
const QString scrambledGolden = QStringLiteral("one-question-scrambled.tsf");

struct ConversionCase
{
    const char *name;
    const char *command;
    QString input;    // a golden file
    bool inPlace;     // OUT is IN
    QString expected; // a golden file
};

const ConversionCase conversions[] = {
    {"scramblePlain", "scramble", plainGolden, false, scrambledGolden},
    {"scramblePlainInPlace", "scramble", plainGolden, true, scrambledGolden},
    {"unscrambleScrambled", "unscramble", scrambledGolden, false, plainGolden},
    {"unscrambleScrambledInPlace", "unscramble", scrambledGolden, true, plainGolden},
    {"unscramblePlainKeepsIt", "unscramble", plainGolden, false, plainGolden},
};

class ConversionTest : public testing::TestWithParam<ConversionCase>
{
protected:
    QTemporaryDir m_dir;
};

TEST_P(ConversionTest, writesTheGoldenBytes)
{
    const ConversionCase &c = GetParam();
    const QString in = m_dir.filePath(QStringLiteral("in.tsf"));
    const QString out = c.inPlace ? in : m_dir.filePath(QStringLiteral("out.tsf"));
    ASSERT_TRUE(writeBytes(in, readBytes(testDataPath(c.input))));
    // An older, longer file at OUT must be replaced whole, not overwritten at its start.
    if (!c.inPlace) {
        ASSERT_TRUE(writeBytes(out, QByteArray(4096, 'x')));
    }

    const ToolRun run = runTool({QLatin1String(c.command), in, out});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    EXPECT_EQ(readBytes(out), readBytes(testDataPath(c.expected)));
    // No file of the atomic write is left beside the result.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), c.inPlace ? 1 : 2);
}

std::string caseName(const testing::TestParamInfo<ConversionCase> &param)
{
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Goldens, ConversionTest, testing::ValuesIn(conversions), caseName);

TEST(Scrambling, twiceKeepsOneLayerAfterUnscrambling)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("twice.tsf"));
    ASSERT_TRUE(writeBytes(path, readBytes(testDataPath(scrambledGolden))));
    ASSERT_EQ(runTool({QStringLiteral("scramble"), path, path}).exitCode, 0);
    EXPECT_NE(readBytes(path), readBytes(testDataPath(scrambledGolden)));
    ASSERT_EQ(runTool({QStringLiteral("unscramble"), path, path}).exitCode, 0);
    EXPECT_EQ(readBytes(path), readBytes(testDataPath(scrambledGolden)));
}

struct DumpCase
{
    QString test;
    const char *json; // beside these tests
};

TEST(Dump, printsTheExpectedJsonForPlainAndScrambledAlike)
{
    const QString here = QStringLiteral(QUORVEX_CLI_DATA "/");
    const DumpCase cases[] = {
        {testDataPath(plainGolden), "one-question.json"},
        {testDataPath(scrambledGolden), "one-question.json"},
        // Quotes, a backslash, a tab and line breaks; a seventh answer left out; values the
        // windows would bring into range printed as the file holds them.
        {here + QStringLiteral("escapes.tsf"), "escapes.json"},
    };
    for (const DumpCase &c : cases) {
        const ToolRun run = runTool({QStringLiteral("dump"), c.test});
        EXPECT_EQ(run.exitCode, 0) << c.test.toStdString();
        EXPECT_EQ(run.err, QByteArray());
        EXPECT_EQ(run.out, readBytes(here + QLatin1String(c.json))) << c.test.toStdString();
    }
}

} // namespace
