/*
 * Starts the built command-line tool as a separate process with its results command, then checks
 * the exit code, both output streams and the written files. Argument lists go through withResults
 * and then runTool, which hands back a ToolRun to compare. A ready class folder from the test data
 * serves as the good input, and a ClassFolder made in a temporary folder as the troubled one. The
 * tests share no state and can run in any order.
 */
#include "tests/cli/toolrun.h"
#include "tests/results/classfolder.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString fixtureFolder()
{
    return testDataPath(QStringLiteral("results/Физика-результаты"));
}

// Works on its own copy of args, so callers give just what follows the command: {folder, "-o",
// path} becomes {"results", folder, "-o", path}.
QStringList withResults(QStringList args)
{
    args.prepend(QStringLiteral("results"));
    return args;
}

struct ExitCase
{
    const char *what;
    QStringList args; // %1 stands for the troubled folder, %2 for an empty one
    int exitCode;
};

TEST(ResultsCommand, exitCodesTellACleanClassFromDoubtfulFilesAndFromNothingRead)
{
    // Declared before everything that lives inside it: the folder is deleted when dir is
    // destroyed, which must come after the last run.
    QTemporaryDir dir;
    const ClassFolder troubled(dir.path());
    const QString empty = dir.filePath(QStringLiteral("пусто"));
    // Made for real, so this case is an existing folder with nothing in it and not a path that
    // does not exist.
    QDir().mkpath(empty);
    const ExitCase cases[] = {
        {"clean class", {fixtureFolder()}, 0},
        {"refused files and an edited attempt", {troubled.folder}, 1},
        {"nothing to read", {empty}, 2},
        {"no folder at all", {}, 2},
        {"unknown output format",
         {fixtureFolder(), QStringLiteral("-o"), QStringLiteral("a.odt")},
         2},
        {"unknown attempt choice",
         {fixtureFolder(), QStringLiteral("--attempt"), QStringLiteral("все")},
         2},
    };
    for (const ExitCase &c : cases)
        EXPECT_EQ(runTool(withResults(c.args)).exitCode, c.exitCode) << c.what;
}

TEST(ResultsCommand, summaryNamesTheClassItsGradesAndTheFlaggedQuestions)
{
    const ToolRun run = runTool(withResults({fixtureFolder()}));
    const QString out = QString::fromUtf8(run.out);
    EXPECT_EQ(run.err, QByteArray());
    // The numbers hang together: grades 2 + 2 + 1 + 1 make the 6 pupils, 17 right answers over 6
    // pupils give 2,83, and 50 % is 3 of 6.
    const QString lines[] = {
        QStringLiteral("Тест «Контрольная по физике» (Физика.tsf)\n"),
        QStringLiteral("  Учеников: 6, незаконченных попыток: 1\n"),
        QStringLiteral("  Среднее число верных: 2,83 из 5\n"),
        QStringLiteral("  Оценки: 5 — 2, 4 — 2, 3 — 1, 2 — 1\n"),
        QStringLiteral("  Вопрос 2: Неверный ответ 3 выбирают чаще верного (50 %)\n"),
    };
    for (const QString &line : lines)
        EXPECT_TRUE(out.contains(line)) << line.toStdString() << "\nin:\n" << out.toStdString();
    // The same folder with the first attempts chosen gives 15 over 6, that is 2,50 and not 2,83,
    // which shows that the option reaches the calculation.
    const ToolRun first = runTool(
        withResults({fixtureFolder(), QStringLiteral("--attempt"), QStringLiteral("first")}));
    EXPECT_TRUE(
        QString::fromUtf8(first.out).contains(QStringLiteral("Среднее число верных: 2,50")));
}

TEST(ResultsCommand, everyDoubtfulFileIsNamedOnStandardError)
{
    QTemporaryDir dir;
    const ClassFolder troubled(dir.path());
    const QString err = QString::fromUtf8(runTool(withResults({troubled.folder})).err);
    for (const char *name :
         {"not-json", "other-format", "answer-7", "no-question", "no-test", "edited"}) {
        // The tail ".json: " asks for the file name as the head of a message, so a bare mention of
        // the word elsewhere does not count.
        EXPECT_TRUE(err.contains(QString::fromUtf8(name) + QStringLiteral(".json: "))) << name;
    }
}

TEST(ResultsCommand, writesTheChosenFile)
{
    QTemporaryDir dir;
    for (const char *name : {"9А.xlsx", "9А.csv", "9А.pdf"}) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        const ToolRun run = runTool(withResults({fixtureFolder(), QStringLiteral("-o"), path}));
        EXPECT_EQ(run.exitCode, 0) << name << run.err.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 0) << name;
    }
    // The folder in this path is never created, so the output file cannot be made, and the message
    // must begin with the path as it was given.
    const QString unwritable = dir.filePath(QStringLiteral("нет/9А.xlsx"));
    const ToolRun run = runTool(withResults({fixtureFolder(), QStringLiteral("-o"), unwritable}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(unwritable + QStringLiteral(": ")));
}

} // namespace
