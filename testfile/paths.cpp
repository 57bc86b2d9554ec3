#include "testfile/paths.h"

QString withTestExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool inFileName = dot >= 0 && dot > name.lastIndexOf(u'/');
    return (inFileName ? name.left(dot) : name) + QStringLiteral(".tsf");
}

QString PicturePath(const QString &testPath, qint64 n)
{
    const QString folder = testPath.left(testPath.lastIndexOf(u'/') + 1);
    return folder + QStringLiteral("bitmap%1.bmp").arg(n);
}
