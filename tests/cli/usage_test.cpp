// What quorvex-tsf answers to each kind of command line: exit code, standard error and output.
#include "tests/cli/toolrun.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One command line with its whole expected answer. Arguments and error text are kept with the
// placeholder because the temporary folder gets its name only when the test runs.
struct UsageCase
{
    const char *name;
    // "@" stands for the folder of fixtures.
    QStringList args;
    int exitCode;
    QString err; // exactly, "@" again for the folder
    // Compared as a beginning, so long output need not be repeated here. An empty value is
    // stricter: it demands that nothing at all is printed.
    QString outStart;
};

// These texts have to stand above the table: objects at file level are initialised in the order of
// their definition, and the rows of cases are joined from them.
const QString more = QStringLiteral("; справка: quorvex-tsf --help\n");
// What a damaged test file means, as the tool adds it after the exact message.
const QString tooShort = QStringLiteral(
    " (Файл повреждён или не является тестом .tsf: в нём меньше строк, чем нужно)\n");
const QString notANumber = QStringLiteral(" (Файл повреждён или не является тестом .tsf: там, "
                                          "где должно быть число, стоит текст)\n");

// The codes follow one scheme: 0 for success, 1 when a file was read but its contents are no valid
// test, 2 when the command line is wrong or a file cannot be opened or created. A new row needs a
// name of its own made of letters and digits, since it becomes part of the test's name.
const UsageCase cases[] = {
    {"nothing", {}, 2, "quorvex-tsf: не указана команда" + more, {}},
    {"unknownCommand",
     {"frobnicate", "@/one.tsf"},
     2,
     "quorvex-tsf: неизвестная команда «frobnicate»" + more,
     {}},
    {"dumpWithoutFile", {"dump"}, 2, "quorvex-tsf: использование: quorvex-tsf dump ФАЙЛ\n", {}},
    {"dumpTwoFiles",
     {"dump", "@/one.tsf", "@/one.tsf"},
     2,
     "quorvex-tsf: использование: quorvex-tsf dump ФАЙЛ\n",
     {}},
    {"scrambleOneFile",
     {"scramble", "@/one.tsf"},
     2,
     "quorvex-tsf: использование: quorvex-tsf scramble ВХОД ВЫХОД\n",
     {}},
    {"unscrambleThreeFiles",
     {"unscramble", "@/one.tsf", "@/a.tsf", "@/b.tsf"},
     2,
     "quorvex-tsf: использование: quorvex-tsf unscramble ВХОД ВЫХОД\n",
     {}},
    {"missingFile",
     {"dump", "@/missing.tsf"},
     2,
     "@/missing.tsf: Cannot open file \"@/missing.tsf\". No such file or directory.\n",
     {}},
    {"folderInsteadOfFile",
     {"dump", "@"},
     2,
     "@: Cannot open file \"@\". file to open is a directory.\n",
     {}},
    {"emptyFile",
     {"dump", "@/empty.tsf"},
     1,
     "@/empty.tsf: List index out of bounds (0)" + tooShort,
     {}},
    {"countAboveBlocks",
     {"dump", "@/short.tsf"},
     1,
     "@/short.tsf: List index out of bounds (24)" + tooShort,
     {}},
    {"timeNoInteger",
     {"dump", "@/badtime.tsf"},
     1,
     "@/badtime.tsf: '6O' is not a valid integer value." + notANumber,
     {}},
    {"unscrambleEmptyFile",
     {"unscramble", "@/empty.tsf", "@/out.tsf"},
     1,
     "@/empty.tsf: List index out of bounds (0)" + tooShort,
     {}},
    {"scrambleIntoMissingFolder",
     {"scramble", "@/one.tsf", "@/no/out.tsf"},
     2,
     "@/no/out.tsf: Cannot create file \"@/no/out.tsf\". No such file or directory. "
     "(Папка не существует)\n",
     {}},
    {"scrambleMissingFile",
     {"scramble", "@/missing.tsf", "@/out.tsf"},
     2,
     "@/missing.tsf: Cannot open file \"@/missing.tsf\". No such file or directory.\n",
     {}},
    // The kind of the error decides, wherever the file is read: here inside the command.
    {"gradeMissingClassList",
     {"grade", "@/one.tsf", "@/scan.pdf", "--results", "@/r", "--class-list", "@/missing.csv"},
     2,
     "@/one.tsf: Cannot open file \"@/missing.csv\". No such file or directory.\n",
     {}},
    {"version", {"--version"}, 0, {}, "quorvex-tsf " QUORVEX_VERSION "\n"},
    {"help", {"--help"}, 0, {}, "Использование: quorvex-tsf КОМАНДА"},
    {"shortHelp", {"-h"}, 0, {}, "Использование: quorvex-tsf КОМАНДА"},
    {"commandHelp",
     {"scramble", "--help"},
     0,
     {},
     "Использование: quorvex-tsf scramble ВХОД ВЫХОД\n"},
    {"dumpDone", {"dump", "@/one.tsf"}, 0, {}, "{\n  \"name\": \"Новый тест\",\n"},
};

// GoogleTest makes a new fixture object for each row, so each has its own folder, and a file
// written by one row cannot change the result of another.
class UsageTest : public testing::TestWithParam<UsageCase>
{
protected:
    // Derives the inputs from one good file: one.tsf is an exact copy, empty.tsf has no bytes, and
    // the other two each differ from the copy in a single character.
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tool is not run on
        // inputs that could not be prepared.
        ASSERT_TRUE(m_dir.isValid());
        const QByteArray one = readBytes(testDataPath(QStringLiteral("one-question.tsf")));
        // replace changes nothing when it does not find its text. Without this check, a golden
        // file with other values would leave short.tsf and badtime.tsf undamaged, and their rows
        // would fail for no visible reason.
        ASSERT_TRUE(one.contains("qcnt=1\r\n") && one.contains("time__=60\r\n"));
        ASSERT_TRUE(writeBytes(at("one.tsf"), one));
        ASSERT_TRUE(writeBytes(at("empty.tsf"), {}));
        // Promises two questions while the file holds the lines of one, so the reader runs past
        // the last line. The copy is needed because replace edits in place and one is used again
        // below.
        ASSERT_TRUE(writeBytes(at("short.tsf"), QByteArray(one).replace("qcnt=1", "qcnt=2")));
        // The last character is the letter O, not a zero, which is why the expected message quotes
        // '6O'.
        ASSERT_TRUE(
            writeBytes(at("badtime.tsf"), QByteArray(one).replace("time__=60", "time__=6O")));
    }

    QString at(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    // Replaces every "@", not just the first: the message for a missing file names its path twice.
    // An argument that needs a real "@" therefore cannot be written in the table.
    QString placed(QString text) const { return text.replace(u'@', m_dir.path()); }

    QTemporaryDir m_dir;
};

TEST_P(UsageTest, answersWithItsCodeAndMessage)
{
    const UsageCase &c = GetParam();
    QStringList args;
    for (const QString &arg : c.args)
        args.append(placed(arg));
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // The whole text is compared, so a row with an empty err also proves that a successful command
    // prints no warning.
    EXPECT_EQ(QString::fromUtf8(run.err), placed(c.err));
    if (c.outStart.isEmpty()) {
        EXPECT_EQ(run.out, QByteArray());
    } else {
        EXPECT_TRUE(QString::fromUtf8(run.out).startsWith(c.outStart)) << run.out.toStdString();
    }
    // A failed command leaves no file of its own behind.
    if (c.exitCode != 0) {
        // Matters for the rows that name out.tsf as their output and fail while reading the input:
        // it shows that the output is not created before the input has been read.
        EXPECT_FALSE(QFile::exists(at("out.tsf")));
    }
}

std::string caseName(const testing::TestParamInfo<UsageCase> &param)
{
    return param.param.name;
}

// The names come from caseName, so a failing row shows up as
// CommandLines/UsageTest.answersWithItsCodeAndMessage/emptyFile and can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(CommandLines, UsageTest, testing::ValuesIn(cases), caseName);

// Looks for each usage line anywhere in the help, which leaves the order of the commands and the
// words between them free to change.
TEST(Help, listsEveryCommandWithItsArguments)
{
    const QString help = QString::fromUtf8(runTool({QStringLiteral("--help")}).out);
    for (const char *line : {"quorvex-tsf dump ФАЙЛ", "quorvex-tsf scramble ВХОД ВЫХОД",
                             "quorvex-tsf unscramble ВХОД ВЫХОД"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line;
}

} // namespace
