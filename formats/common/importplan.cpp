#include "formats/common/importplan.h"

#include "picture/questionpicture.h"
#include "testfile/paths.h"
#include "testfile/writetarget.h"

#include <QFileInfo>

QString freeTestPath(const QString &importPath)
{
    const QString first = withTestExtension(importPath);
    const QString stem = first.chopped(4); // without ".tsf"
    QString candidate = first;
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = QStringLiteral("%1-%2.tsf").arg(stem).arg(number);
    return candidate;
}

QStringList replacedPictures(const ImportResult &result, const QString &testPath)
{
    QStringList replaced;
    for (std::size_t i = 0; i < result.questions.size(); ++i) {
        const QString path = PicturePath(testPath, qint64(i) + 1);
        if (!result.questions[i].picture.isNull() && nameIsTaken(path))
            replaced.append(path);
    }
    return replaced;
}

void storeImportedPictures(const ImportResult &result, const QString &testPath)
{
    for (std::size_t i = 0; i < result.questions.size(); ++i) {
        if (!result.questions[i].picture.isNull())
            storeQuestionPicture(testPath, qint64(i) + 1, result.questions[i].picture);
    }
}

QString importedTestName(const ImportResult &result, const QString &importPath)
{
    // Moodle categories are paths such as "$course$/Физика/Оптика"; the last part names the test.
    // A slash inside a name is written twice, so it does not part the path there.
    constexpr QChar Slash(0x1);
    QString category = result.category;
    category.replace(QStringLiteral("//"), QString(Slash));
    QStringList parts = category.split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && !parts.last().trimmed().isEmpty())
        return parts.last().replace(Slash, u'/').trimmed();
    return QFileInfo(importPath).completeBaseName();
}
