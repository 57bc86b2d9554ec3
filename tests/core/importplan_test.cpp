/*
 * Checks what an import proposes for the new test: a name taken from the category or else from the
 * file, and a path that no existing test has.
 */
#include "authoring/importplan.h"
#include "tests/support/corefixtures.h"

#include <QTemporaryDir>

struct NameCase
{
    const char *category;
    const char *file;
    const char *expected;
};

class ImportedTestName : public testing::TestWithParam<NameCase>
{
};

TEST_P(ImportedTestName, comesFromTheCategoryElseTheFile)
{
    ImportResult result;
    result.category = QString::fromUtf8(GetParam().category);
    EXPECT_EQ(importedTestName(result, QString::fromUtf8(GetParam().file)),
              QString::fromUtf8(GetParam().expected));
}

// A doubled slash stands for a slash inside a name, so "1//2" is not split. A last part holding
// just a space counts as empty, and the file name is used.
INSTANTIATE_TEST_SUITE_P(
    Categories, ImportedTestName,
    testing::Values(NameCase{"$course$/Физика/Оптика", "/t/quiz.xml", "Оптика"},
                    NameCase{"$course$/Физика/Контрольная 1//2", "/t/quiz.xml", "Контрольная 1/2"},
                    NameCase{"Тема/ ", "/t/quiz.xml", "quiz"},
                    NameCase{"", "/t/Дроби.gift", "Дроби"}));

TEST(FreeTestPath, numbersPastEveryTestThatExists)
{
    QTemporaryDir dir;
    const QString import = dir.filePath(QStringLiteral("optics.xml"));
    EXPECT_EQ(freeTestPath(import), dir.filePath(QStringLiteral("optics.tsf")));
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("optics.tsf")), "[test]\r\n"));
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("optics-2.tsf")), "[test]\r\n"));
    // The plain name counts as the first, so numbering starts at 2, and with both taken 3 is free.
    EXPECT_EQ(freeTestPath(import), dir.filePath(QStringLiteral("optics-3.tsf")));
}
