#include "authoring/importplan.h"

#include "formats/common/importedquestions.h"
#include "model/apperror.h"
#include "model/grading.h"
#include "picture/questionpicture.h"
#include "testfile/atomicfile.h"
#include "testfile/paths.h"
#include "testfile/wholefile.h"
#include "testfile/writetarget.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

QString freeTestPath(const QString &importPath)
{
    const QString first = withTestExtension(importPath);
    const QString stem = first.chopped(4); // without ".tsf"
    QString candidate = first;
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = QStringLiteral("%1-%2.tsf").arg(stem).arg(number);
    return candidate;
}

QStringList replacedPictures(const QuestionPictures &pictures, const QString &testPath)
{
    QStringList replaced;
    for (const qint32 n : pictures.numbers()) {
        const QString path = PicturePath(testPath, n);
        if (nameIsTaken(path))
            replaced.append(path);
    }
    return replaced;
}

namespace {

// The pictures written so far and what each replaced, so that a failed import can leave the
// folder as it found it.
class WrittenPictures
{
public:
    // Called before path is written.
    void keep(const QString &path)
    {
        m_written.push_back(
            {path, nameIsTaken(path) ? std::optional(readWholeFile(path)) : std::nullopt});
    }

    // The old bytes go back and new files go; answers the files that could not be put back.
    QStringList putBack() const
    {
        QStringList lost;
        for (auto written = m_written.rbegin(); written != m_written.rend(); ++written) {
            const bool back = written->old
                                  ? writeFileAtomically(written->path, *written->old,
                                                        FileCommitSteps::system(), Links::Refuse)
                                        .ok
                                  : QFile::remove(written->path) || !nameIsTaken(written->path);
            if (!back)
                lost.append(written->path);
        }
        return lost;
    }

private:
    struct Written
    {
        QString path;
        std::optional<QByteArray> old; // nothing when the name was free
    };
    std::vector<Written> m_written;
};

} // namespace

void storePictures(const QuestionPictures &pictures, const QString &testPath,
                   const std::function<void()> &writeTest)
{
    for (const qint32 n : pictures.numbers()) {
        const QString path = PicturePath(testPath, n);
        if (const std::optional<WriteResult> refused = unwritableTarget(path, Links::Refuse))
            throw writeFailure(path, *refused);
    }
    if (writeTest) {
        if (const std::optional<WriteResult> refused = unwritableTarget(testPath, Links::Follow))
            throw writeFailure(testPath, *refused);
    }
    WrittenPictures written;
    try {
        for (const qint32 n : pictures.numbers()) {
            const QImage picture = pictures.picture(n);
            // A file gone since the pictures were counted leaves its question without one.
            if (picture.isNull())
                continue;
            written.keep(PicturePath(testPath, n));
            storeQuestionPicture(testPath, n, picture);
        }
        if (writeTest)
            writeTest();
    } catch (const AppError &error) {
        const QStringList lost = written.putBack();
        if (lost.isEmpty())
            throw;
        const QString notBack = QStringLiteral("прежние рисунки вернуть не удалось: %1")
                                    .arg(lost.join(QLatin1String(", ")));
        throw AppError(error.kind(), error.message())
            .withCause(error.cause().isEmpty() ? notBack
                                               : error.cause() + QStringLiteral("; ") + notBack);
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

TTest importedTest(const ImportResult &result, qint32 defaultSeconds, const QString &importPath)
{
    TTest test = defaultHeader();
    test.TestName = importedTestName(result, importPath);
    test.Questions = importedQuestions(result, defaultSeconds);
    test.QCount = qint32(test.Questions.size());
    const std::array<qint32, 3> bounds = boundsInDefaultProportions(test.QCount);
    test.Max2 = bounds[0];
    test.Max3 = bounds[1];
    test.Max4 = bounds[2];
    return test;
}
