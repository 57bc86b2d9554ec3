/*
 * Runs the tool's check command on small test files written to a temporary folder and compares its
 * standard output, standard error and exit code with exact expectations. Each case starts from a
 * five-question test with nothing to report, damages it in one or two places and then runs the
 * tool on the saved file. Findings about a readable file are expected on standard output, while
 * unreadable files and wrong command lines are told on standard error. The exit code is 0 when
 * there are no errors, 1 for errors or, with --strict, warnings, and 2 when a file cannot be read
 * or none is named.
 */
#include "model/apperror.h"
#include "model/fullstop.h"
#include "testfile/writer.h"
#include "tests/cli/toolrun.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CheckCommand : public testing::Test
{
protected:
    // A clean test of five questions, changed by change, written into the folder.
    QString writeTest(const QString &name, const std::function<void(TTest &)> &change)
    {
        const QString path = m_dir.filePath(name);
        TTest test = freshTest(5, path);
        // The upper bounds leave a question for the top grade: it runs from Max4 + 1 to the
        // question count, here from 4 to 5. A change that raises Max4 to 5 makes that range empty.
        test.Max2 = 1;
        test.Max3 = 2;
        test.Max4 = 3;
        change(test);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this helper must
        // return a path.
        EXPECT_TRUE(writeBytes(path, testFileBytes(test)));
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(CheckCommand, cleanTestPrintsNothingAndSucceeds)
{
    const QString path = writeTest(QStringLiteral("clean.tsf"), [](TTest &) {});
    const ToolRun run = runTool({QStringLiteral("check"), path});
    EXPECT_EQ(QString::fromUtf8(run.out), QString());
    EXPECT_EQ(QString::fromUtf8(run.err), QString());
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(CheckCommand, errorsComeFirstAndFailTheFile)
{
    // Question 1 gets the warning and question 4 the error, so output in question order would
    // fail: the error for 4 has to come first.
    const QString path = writeTest(QStringLiteral("broken.tsf"), [](TTest &record) {
        record.question(1).Time = 0;
        record.question(4).ARight.clear();
    });
    const ToolRun run = runTool({QStringLiteral("check"), path});
    EXPECT_EQ(QString::fromUtf8(run.out), path + ": вопрос 4: не отмечен ни один верный ответ\n" +
                                              path + ": вопрос 1: на ответ дано 0 секунд\n");
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(CheckCommand, warningsFailOnlyWhenStrict)
{
    const QString path =
        writeTest(QStringLiteral("grading.tsf"), [](TTest &record) { record.Max4 = 5; });
    const QString line = path + ": оценка 5: диапазон от 6 до 5 пуст\n";
    const ToolRun plain = runTool({QStringLiteral("check"), path});
    EXPECT_EQ(QString::fromUtf8(plain.out), line);
    EXPECT_EQ(plain.exitCode, 0);
    const ToolRun strict = runTool({QStringLiteral("check"), QStringLiteral("--strict"), path});
    EXPECT_EQ(QString::fromUtf8(strict.out), line);
    EXPECT_EQ(strict.exitCode, 1);
}

TEST_F(CheckCommand, pictureFileBesideTheTestIsSeen)
{
    const QString path = writeTest(QStringLiteral("pictures.tsf"),
                                   [](TTest &record) { record.question(3).HasImage = true; });
    // Two bytes are no real bitmap, but the finding depends on the file being there, not on its
    // content.
    ASSERT_TRUE(writeBytes(m_dir.filePath(QStringLiteral("bitmap2.bmp")), "BM"));
    const ToolRun run = runTool({QStringLiteral("check"), path});
    EXPECT_EQ(QString::fromUtf8(run.out),
              path +
                  ": вопрос 2: рядом с тестом лежит рисунок bitmap2.bmp, но «Наличие "
                  "рисунка» не отмечено\n" +
                  path +
                  ": вопрос 3: отмечено «Наличие рисунка», но файла bitmap3.bmp рядом с "
                  "тестом нет\n");
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(CheckCommand, unreadableFileIsToldAndTheOthersStillChecked)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.tsf"));
    // Answers is indexed from 0, so Answers[1] is what the report calls answer 2.
    const QString broken = writeTest(QStringLiteral("broken.tsf"), [](TTest &record) {
        record.question(2).Answers[1] = record.question(2).Answers[0];
    });
    const ToolRun run = runTool({QStringLiteral("check"), missing, broken});
    EXPECT_EQ(QString::fromUtf8(run.err),
              missing + ": " +
                  withFullStop(Messages::cannotOpenFile(
                      missing, QStringLiteral("No such file or directory"))) +
                  '\n');
    EXPECT_EQ(QString::fromUtf8(run.out), broken + ": вопрос 2: ответ 2 повторяет ответ 1\n");
    // The unreadable file decides the exit code even though the second file was checked to the
    // end.
    EXPECT_EQ(run.exitCode, 2);
}

TEST_F(CheckCommand, fileTheReaderRejectsCannotBeRead)
{
    const QString path = m_dir.filePath(QStringLiteral("short.tsf"));
    ASSERT_TRUE(writeBytes(path, "[test]\r\nname=x\r\n"));
    const ToolRun run = runTool({QStringLiteral("check"), path});
    // Just the path prefix is compared, which leaves the reader free to word its own message.
    EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(path + ": ")) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out), QString());
    EXPECT_EQ(run.exitCode, 2);
}

TEST_F(CheckCommand, noFileIsAUsageError)
{
    // An option does not count as a file, so --strict alone still leaves nothing to check.
    const ToolRun run = runTool({QStringLiteral("check"), QStringLiteral("--strict")});
    EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(
        QStringLiteral("quorvex-tsf: использование: quorvex-tsf check")))
        << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 2);
}

} // namespace
