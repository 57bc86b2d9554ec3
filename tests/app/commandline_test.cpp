// What the quorvex program answers to its command line, run as a shell would run it, with no
// display: what needs none must not ask for one.
#include "app/commandline.h"
#include "tests/cli/toolrun.h"
#include "ui/Results/resultswindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CommandLineCase
{
    const char *name;
    QStringList args;
    int exitCode;
    QString outStart;
    QString err;
};

const QString more = QStringLiteral("; справка: quorvex --help\n");
const QString usage = QStringLiteral("Использование: quorvex [--question N] [ФАЙЛ.tsf]\n");
const QString noQuestion =
    QStringLiteral("quorvex: после --question нужен номер вопроса от 1 до 200") + more;

// Where the program would have to start its windows, "-platform offscreen" gives it a place;
// it is Qt's own option, which the program must leave to Qt rather than call unknown.
const CommandLineCase cases[] = {
    {"help", {"--help"}, 0, usage, {}},
    {"shortHelp", {"-h"}, 0, usage, {}},
    {"helpAfterFile", {"test.tsf", "--help"}, 0, usage, {}},
    {"version", {"--version"}, 0, "quorvex " QUORVEX_VERSION "\n", {}},
    {"helpAfterQtOption", {"-platform", "offscreen", "--help"}, 0, usage, {}},
    {"unknownOption",
     {"-platform", "offscreen", "--frobnicate"},
     2,
     {},
     "quorvex: неизвестный параметр «--frobnicate»" + more},
    {"optionLookingLikeFile",
     {"-platform", "offscreen", "--help.tsf"},
     2,
     {},
     "quorvex: неизвестный параметр «--help.tsf»" + more},
    {"twoFiles",
     {"-platform", "offscreen", "a.tsf", "b.tsf"},
     2,
     {},
     "quorvex: можно открыть только один файл, а названо 2" + more},
    {"helpAfterEndOfOptionsIsAFile",
     {"-platform", "offscreen", "a.tsf", "--", "--help"},
     2,
     {},
     "quorvex: можно открыть только один файл, а названо 2" + more},
    {"questionWithoutNumber", {"-platform", "offscreen", "a.tsf", "--question"}, 2, {}, noQuestion},
    {"questionZero", {"-platform", "offscreen", "--question", "0", "a.tsf"}, 2, {}, noQuestion},
    {"questionPastTheLargestTest",
     {"-platform", "offscreen", "--question", "201", "a.tsf"},
     2,
     {},
     noQuestion},
    {"questionNotANumber", {"-platform", "offscreen", "--question", "a.tsf"}, 2, {}, noQuestion},
    {"questionWithoutATest",
     {"-platform", "offscreen", "--question", "3"},
     2,
     {},
     "quorvex: для --question нужен файл теста" + more},
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineTest, answersAndExits)
{
    const CommandLineCase &c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Without one, Qt warns on standard error about the folder it falls back to.
    const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const ToolRun run = runProgram(QStringLiteral(QUORVEX_PROGRAM), c.args, environment);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(QString::fromUtf8(run.out).startsWith(c.outStart)) << run.out.constData();
    EXPECT_EQ(QString::fromUtf8(run.err), c.err);
}

std::string caseName(const ::testing::TestParamInfo<CommandLineCase> &param)
{
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Quorvex, CommandLineTest, ::testing::ValuesIn(cases), caseName);

// The results window starts the program on a flagged question; both sides must agree.
TEST(AuthoringCommandLine, resultsWindowsArgumentsOpenTheTestOnTheQuestion)
{
    for (const QString &test : {QStringLiteral("Физика.tsf"), QStringLiteral("-десятый.tsf")}) {
        const CommandLine read = readCommandLine(authoringArguments(test, 7));
        EXPECT_EQ(read.action, CommandLine::Action::OpenWindows);
        EXPECT_EQ(read.testFile, test);
        EXPECT_EQ(read.question, 7);
    }
}

} // namespace
