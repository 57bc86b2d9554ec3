/*
 * Gathers what a run needs before its first question: the test paired with a digest of its bytes,
 * a results folder proved writable, and an attempt left in progress, if there is one. The digest
 * ties an attempt to one exact content of the test, so findResumable compares digests before it
 * looks at the student. Folder problems are thrown as AppError with one message and a differing
 * cause.
 */
#include "take/takesetup.h"

#include "attempt/attemptfile.h"
#include "authoring/wholetest.h"
#include "model/apperror.h"
#include "testfile/wholefile.h"
#include "testfile/writer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// simplified() trims the ends and collapses inner spaces, so " Иванов " matches "иванов"; the same
// name in another class is another person.
bool samePerson(const AttemptStudent &a, const AttemptStudent &b)
{
    const auto same = [](const QString &x, const QString &y) {
        return x.simplified().compare(y.simplified(), Qt::CaseInsensitive) == 0;
    };
    return same(a.surname, b.surname) && same(a.name, b.name) && same(a.className, b.className);
}

[[noreturn]] void folderUnusable(const QString &folder, const QString &reason)
{
    throw AppError(AppError::Kind::CannotWrite,
                   QStringLiteral("Папка результатов недоступна: %1").arg(folder))
        .withCause(reason);
}

} // namespace

TakenTest readTakenTest(const QString &path)
{
    const QByteArray bytes = readWholeFile(path);
    return {readWholeTest(path), QFileInfo(path).fileName(), testFileSha256(bytes)};
}

TakenTest previewedTest(const TTest &test)
{
    return {test, QFileInfo(test.TestPath).fileName(), testFileSha256(testFileBytes(test))};
}

void prepareResultsFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        folderUnusable(folder, QStringLiteral("Её нельзя создать"));
    if (!QFileInfo(folder).isDir())
        folderUnusable(folder, QStringLiteral("Это не папка"));
    // Asking the file system is the only sure test: permissions, a read-only mount, quotas.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quorvex-XXXXXX")));
    // The probe file is removed when probe goes out of scope, so a successful check leaves nothing
    // in the folder.
    if (!probe.open())
        folderUnusable(folder, probe.errorString());
}

std::optional<ResumableAttempt> findResumable(const QString &folder, const TakenTest &taken,
                                              const AttemptStudent &student)
{
    for (const QString &path : attemptFilesIn(folder)) {
        const AttemptReading reading = readAttemptFile(path);
        if (!reading.attempt)
            continue;
        const Attempt &a = *reading.attempt;
        // Trial runs and attempts no longer in progress are passed over; the first match in the
        // order of attemptFilesIn is taken.
        if (a.state == AttemptState::InProgress && a.source == AttemptSource::Computer &&
            a.test.sha256 == taken.sha256 && samePerson(a.student, student) &&
            refusalAgainst(a, taken.test).isEmpty())
            return ResumableAttempt{path, a};
    }
    return std::nullopt;
}
