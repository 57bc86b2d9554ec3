#pragma once

#include "model/question.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class FileLock;

// The header as the main window shows it: the boxes' texts as typed, so a count that is not a
// number yet is kept as the author left it.
struct TypedHeader
{
    QString name;
    QString discipline;
    QString description; // line breaks are CR LF pairs
    QString path;
    QString questionCount;
    QString password;
    bool byOrder = false;
    bool scrambled = false;
    std::array<QString, 3> upperBounds; // of grades 2 to 4
    std::array<QString, 4> gradeNames;  // of grades 2 to 5

    bool operator==(const TypedHeader &) const = default;
};

// Where the question table of the run comes from, or that it is built already.
enum class TableSource { Defaults, OpenedFile, Import, Built };

// What a run holds that no file has yet.
struct UnsavedRun
{
    TypedHeader header;
    TableSource table = TableSource::Defaults;
    std::vector<TQuestion> questions; // the built table, or the accepted import
    QDateTime written;
    // The test was opened from a scrambled file, which the table no longer names once it is
    // built or imported over.
    bool openedScrambled = false;

    bool operator==(const UnsavedRun &) const = default;
};

QByteArray unsavedRunBytes(const UnsavedRun &run);
// Nothing when the bytes are not a run this program wrote.
std::optional<UnsavedRun> unsavedRunFromBytes(const QByteArray &bytes);

// The recovery file of one run in the state folder's "unsaved" subfolder, marked as in use for as
// long as the object lives, so another instance never offers a run that is still going on.
class UnsavedRunFile
{
public:
    // A new file for a fresh run; nothing when the state folder cannot be made.
    static std::unique_ptr<UnsavedRunFile> create();
    // Goes on with the file of an ended run that is being restored.
    static std::unique_ptr<UnsavedRunFile> adopt(const QString &path);
    ~UnsavedRunFile();

    // Replaces the file atomically. A failure is not the author's to handle: the run goes on, and
    // the next change tries again.
    void write(UnsavedRun run, const QDateTime &now) const;
    // There is nothing unsaved (any more).
    void remove() const;

    const QString &path() const { return m_path; }

private:
    explicit UnsavedRunFile(QString path);

    QString m_path;
    std::unique_ptr<FileLock> m_inUse;
};

struct EndedRun
{
    QString path;
    UnsavedRun run;
};

// The runs that ended without being saved or deliberately dropped, newest first. A file another
// running instance holds is not among them, nor one that cannot be read.
std::vector<EndedRun> endedUnsavedRuns();
void removeEndedRun(const QString &path);
