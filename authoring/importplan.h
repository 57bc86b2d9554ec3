#pragma once

#include "formats/common/importresult.h"
#include "model/test.h"
#include "picture/questionpictures.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// What taking imported questions into a test means, for the window's import and the tool's
// convert alike.

// What the author took an import with: the seconds for questions whose file names none, and the
// upper bounds of grades 2 to 4 for the new question count, unless they stay as they are.
struct ImportChoice
{
    qint32 defaultSeconds = 0;
    std::optional<std::array<qint32, 3>> bounds;
};

// The test file an import offers when the path box is empty: the imported file's name with
// ".tsf", numbered (name-2.tsf, name-3.tsf…) past every test that already exists.
QString freeTestPath(const QString &importPath);

// The picture files beside testPath that writing pictures would overwrite, in question order.
QStringList replacedPictures(const QuestionPictures &pictures, const QString &testPath);

// Writes every picture as its question's bitmap beside testPath, one got and written before the
// next is asked for, then the test by writeTest when given. Every file is checked first, so that a
// folder that takes none of them is left alone; when a write fails even so, each picture written
// gets back what it replaced, or goes. Throws AppError "Cannot create file…".
void storePictures(const QuestionPictures &pictures, const QString &testPath,
                   const std::function<void()> &writeTest = {});

// What a test still named by default is called after the import: the last part of the file's
// category, or else the file's name without its extension.
QString importedTestName(const ImportResult &result, const QString &importPath);

// A new test of the taken questions, for an import no test is open for: the default header named
// by importedTestName, with the grade bounds in the default header's proportions, as the window
// offers them after an import.
TTest importedTest(const ImportResult &result, qint32 defaultSeconds, const QString &importPath);
