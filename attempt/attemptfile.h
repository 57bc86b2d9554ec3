#pragma once

#include "attempt/attempt.h"
#include "attempt/attemptjson.h"
#include "testfile/filedigest.h"

#include <QByteArrayView>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Where attempts at the test at testPath go unless told otherwise: a folder beside the test
// named after it, "Физика-результаты" for "Физика.tsf".
QString defaultResultsFolder(const QString &testPath);

// A file name that no other attempt takes, even from another computer writing to the same
// shared folder: the surname, the class, the start time and a random part, as
// "Иванов-9Б-20261221-174005-3f9a1c07.json". Characters no file system takes become "_".
QString attemptFileName(const AttemptStudent &student, const QDateTime &started,
                        QRandomGenerator &random = *QRandomGenerator::system());

// Replaces the file at path with attempt, atomically, signed with password when there is one.
// Throws AppError "Cannot create file…" when it cannot be written; the old file then stays.
void writeAttemptFile(const QString &path, const Attempt &attempt, const QString &password);

// The attempt in the file at path; a file that cannot be read is refused with the reason.
AttemptReading readAttemptFile(const QString &path);

// The attempt files of folder, by name.
QStringList attemptFilesIn(const QString &folder);
