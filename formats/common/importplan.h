#pragma once

#include "formats/common/importresult.h"

#include <QString>
#include <QStringList>

// The test file an import offers when the path box is empty: the imported file's name with
// ".tsf", numbered (name-2.tsf, name-3.tsf…) past every test that already exists.
QString freeTestPath(const QString &importPath);

// The picture files beside testPath that taking result would overwrite, in question order.
QStringList replacedPictures(const ImportResult &result, const QString &testPath);

// Writes every taken question's picture as its bitmap beside testPath. Throws AppError
// "Cannot create file…".
void storeImportedPictures(const ImportResult &result, const QString &testPath);

// What a test still named by default is called after the import: the last part of the file's
// category, or else the file's name without its extension.
QString importedTestName(const ImportResult &result, const QString &importPath);
