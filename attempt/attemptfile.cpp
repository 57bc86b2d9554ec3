/*
 * Names, writes, reads and lists attempt files, leaving their JSON to attemptJson and readAttempt.
 * Writing lets errors out as exceptions, while reading turns an AppError into a refusal, so that
 * one unreadable file does not stop a caller going through the list from attemptFilesIn.
 */
#include "attempt/attemptfile.h"

#include "model/apperror.h"
#include "testfile/atomicfile.h"
#include "testfile/wholefile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Kept short so that the whole name stays well under the 255 bytes of a file name in UTF-8.
constexpr qsizetype MaxNamePart = 40;

QString fileNamePart(const QString &text)
{
    // simplified() trims the ends and folds each run of white space into one space before the cut.
    // Two parts of 40 Cyrillic letters take 160 bytes in UTF-8.
    QString part = text.simplified().left(MaxNamePart);
    for (QChar &c : part) {
        if (c.isSpace())
            c = u'_';
        else if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    // entryList skips hidden files unless asked, so attemptFilesIn would miss a name that starts
    // with a dot on Unix.
    if (part.startsWith(u'.'))
        part[0] = u'_';
    return part.isEmpty() ? QStringLiteral("_") : part;
}

} // namespace

QString defaultResultsFolder(const QString &testPath)
{
    const QFileInfo test(testPath);
    // completeBaseName drops just the last suffix: "Физика.9.tsf" gives "Физика.9-результаты".
    return test.absoluteDir().filePath(test.completeBaseName() + QStringLiteral("-результаты"));
}

QString attemptFileName(const AttemptStudent &student, const QDateTime &started,
                        QRandomGenerator &random)
{
    // Padded with zeros to eight hex digits: 0x1c07 becomes "00001c07".
    const QString randomPart = QStringLiteral("%1").arg(random.generate(), 8, 16, QChar(u'0'));
    return QStringList{fileNamePart(student.surname), fileNamePart(student.className),
                       started.toString(QStringLiteral("yyyyMMdd-HHmmss")), randomPart}
               .join(u'-') +
           QStringLiteral(".json");
}

void writeAttemptFile(const QString &path, const Attempt &attempt, const QString &password)
{
    writeFileOrThrow(path, attemptJson(attempt, password));
}

AttemptReading readAttemptFile(const QString &path)
{
    try {
        return readAttempt(readWholeFile(path));
    } catch (const AppError &error) {
        AttemptReading reading;
        reading.refusal = error.message();
        return reading;
    }
}

QStringList attemptFilesIn(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString &name :
         dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}
