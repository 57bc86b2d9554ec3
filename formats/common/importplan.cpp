/*
 * Works out what an import will create: a free path for the test, the picture files it would
 * overwrite, and the test itself with its name and header. Pictures are matched to questions by
 * position alone, so the vector must keep a null image for each question without one.
 */
#include "formats/common/importplan.h"

#include "formats/common/importedquestions.h"
#include "picture/questionpicture.h"
#include "testfile/paths.h"
#include "testfile/writetarget.h"

#include <QFileInfo>

QString freeTestPath(const QString &importPath)
{
    const QString first = withTestExtension(importPath);
    const QString stem = first.chopped(4); // without ".tsf"
    QString candidate = first;
    // When "optics.tsf" exists, "optics-2.tsf" is tried next, then "optics-3.tsf".
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = QStringLiteral("%1-%2.tsf").arg(stem).arg(number);
    return candidate;
}

QStringList replacedPictures(const std::vector<QImage> &pictures, const QString &testPath)
{
    QStringList replaced;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QString path = PicturePath(testPath, qint64(i) + 1);
        if (!pictures[i].isNull() && nameIsTaken(path))
            replaced.append(path);
    }
    return replaced;
}

void storePictures(const std::vector<QImage> &pictures, const QString &testPath)
{
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i].isNull())
            storeQuestionPicture(testPath, qint64(i) + 1, pictures[i]);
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
    // A last part of spaces alone gives no name, so the file's name is used instead.
    if (!parts.isEmpty() && !parts.last().trimmed().isEmpty())
        return parts.last().replace(Slash, u'/').trimmed();
    return QFileInfo(importPath).completeBaseName();
}

TTest importedTest(const ImportResult &result, qint32 defaultSeconds, const QString &importPath)
{
    TTest test = defaultHeader();
    test.TestName = importedTestName(result, importPath);
    test.Questions = importedQuestions(result, defaultSeconds);
    test.QCount = qint32(test.Questions.size());
    // Multiplying before dividing matters in whole numbers: 10 questions give 5, 7 and 9, whereas
    // 3 / 4 taken first would be 0.
    test.Max2 = test.QCount / 2;
    test.Max3 = test.QCount * 3 / 4;
    test.Max4 = test.QCount * 9 / 10;
    return test;
}
