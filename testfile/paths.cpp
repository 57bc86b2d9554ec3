/*
 * Gives a path the test file extension and tells files from folders.
 */
#include "testfile/paths.h"

#include <QFileInfo>

QString withTestExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only a dot after the last slash counts: "my.tests/one" becomes "my.tests/one.tsf".
    const bool inFileName = dot >= 0 && dot > name.lastIndexOf(u'/');
    return (inFileName ? name.left(dot) : name) + QStringLiteral(".tsf");
}

bool isExistingFile(const QString &path)
{
    return QFileInfo(path).isFile();
}
