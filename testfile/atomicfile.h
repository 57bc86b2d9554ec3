#pragma once

#include <QByteArrayView>
#include <QString>

class AppError;
class QSaveFile;

struct WriteResult
{
    bool ok = true;
    QString reason;      // the system's words when not ok
    int systemError = 0; // the errno of the failing step; 0 when unknown
    QString cause;       // the author's words when the file was refused, not failed

    // The cause of the failure in the author's words; empty when there are none.
    QString authorCause() const;
};

// Whether a write may pass through a symbolic link to the file it leads to. Names the program
// makes up itself (a question's picture) never do, so a planted link cannot aim a write outside
// the test's folder.
enum class Links { Follow, Refuse };

// The steps of installing a written file that a real file system cannot be made to fail on
// demand; tests replace them to prove that a failure there leaves the old file alone.
class FileCommitSteps
{
public:
    virtual ~FileCommitSteps() = default;

    static const FileCommitSteps &system();

    virtual bool syncFile(QSaveFile &file) const;
    virtual bool commit(QSaveFile &file) const;
    virtual bool syncFolder(const QString &folder) const;
};

// Replaces the file at path with data, or leaves it byte for byte as it was. Every write is
// checked and flushed before commit because Qt 6.4's QSaveFile::commit() can report success
// after its own final flush failed, installing a truncated file. Where a replacement would
// change what the file is (no new file can be made in its folder, it has other hard links, or
// its owner or group could not be kept), the file is overwritten in place instead, and put back
// as it was when that fails. A symbolic link keeps pointing at its target, which gets the data,
// unless links are refused. What is neither a regular file nor a new name is left untouched. The
// existing file is locked while it is written, and a file another save holds is not written.
// A copy a crashed replacement left beside the file is removed by the next one.
WriteResult writeFileAtomically(const QString &path, QByteArrayView data,
                                const FileCommitSteps &steps = FileCommitSteps::system(),
                                Links links = Links::Follow);

// The error a failed write of the file at path is told as: "Cannot create file "%s". %s" with the
// system's reason, and the cause in the author's words.
AppError writeFailure(const QString &path, const WriteResult &result);

// The same, for every file but the test itself: a failure throws AppError "Cannot create file "%s".
// %s" with the system's reason, and the cause in the author's words.
void writeFileOrThrow(const QString &path, QByteArrayView data,
                      const FileCommitSteps &steps = FileCommitSteps::system(),
                      Links links = Links::Follow);

// The same for the files of the features beyond the test (exports, PDF, results): AppError
// "Не удалось записать файл «%s»" with the cause in the author's words, else the system's.
void writeOwnFileOrThrow(const QString &path, QByteArrayView data);
