#include "authoring/unsavedrun.h"

#include "testfile/atomicfile.h"
#include "testfile/filelock.h"
#include "testfile/statefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Written into each file and compared on reading; a file with another value is not taken as a run.
const QString Format = QStringLiteral("quorvex-unsaved-1");
const QString Subfolder = QStringLiteral("unsaved");
const QString Extension = QStringLiteral(".json");

// In the order of TableSource, because the position is cast to the enum and back: "import" at
// position 2 is TableSource::Import. A new source needs its name at the same place.
const std::array<QString, 4> SourceNames = {QStringLiteral("defaults"), QStringLiteral("file"),
                                            QStringLiteral("import"), QStringLiteral("built")};

QJsonArray textArray(const auto &texts)
{
    QJsonArray result;
    for (const QString &text : texts)
        result.append(text);
    return result;
}

// Takes whatever length the file has: with N = 3, two stored texts leave the third empty and a
// fifth is ignored. A value that is no array gives N empty texts.
template <std::size_t N> std::array<QString, N> textsOf(const QJsonValue &value)
{
    std::array<QString, N> result;
    const QJsonArray array = value.toArray();
    for (std::size_t i = 0; i < N && i < std::size_t(array.size()); ++i)
        result[i] = array[qsizetype(i)].toString();
    return result;
}

// The keys are repeated in headerFrom; a key changed in one place only would be read back as empty
// or false.
QJsonObject headerObject(const TypedHeader &header)
{
    return {{QStringLiteral("name"), header.name},
            {QStringLiteral("discipline"), header.discipline},
            {QStringLiteral("description"), header.description},
            {QStringLiteral("path"), header.path},
            {QStringLiteral("questionCount"), header.questionCount},
            {QStringLiteral("password"), header.password},
            {QStringLiteral("byOrder"), header.byOrder},
            {QStringLiteral("scrambled"), header.scrambled},
            {QStringLiteral("upperBounds"), textArray(header.upperBounds)},
            {QStringLiteral("gradeNames"), textArray(header.gradeNames)}};
}

TypedHeader headerFrom(const QJsonObject &object)
{
    TypedHeader header;
    header.name = object[QStringLiteral("name")].toString();
    header.discipline = object[QStringLiteral("discipline")].toString();
    header.description = object[QStringLiteral("description")].toString();
    header.path = object[QStringLiteral("path")].toString();
    header.questionCount = object[QStringLiteral("questionCount")].toString();
    header.password = object[QStringLiteral("password")].toString();
    header.byOrder = object[QStringLiteral("byOrder")].toBool();
    header.scrambled = object[QStringLiteral("scrambled")].toBool();
    header.upperBounds = textsOf<3>(object[QStringLiteral("upperBounds")]);
    header.gradeNames = textsOf<4>(object[QStringLiteral("gradeNames")]);
    return header;
}

QJsonObject questionObject(const TQuestion &q)
{
    return {{QStringLiteral("index"), q.Index},
            {QStringLiteral("answerCount"), q.ACount},
            {QStringLiteral("key"), q.ARight},
            {QStringLiteral("text"), q.QText},
            {QStringLiteral("answers"), textArray(q.Answers)},
            {QStringLiteral("picture"), q.HasImage},
            {QStringLiteral("seconds"), q.Time}};
}

// A missing key or one of the wrong type gives 0, false or empty text instead of an error, so a
// damaged question does not lose the rest of the run.
TQuestion questionFrom(const QJsonObject &object)
{
    TQuestion q;
    q.Index = object[QStringLiteral("index")].toInt();
    q.ACount = object[QStringLiteral("answerCount")].toInt();
    q.ARight = object[QStringLiteral("key")].toString();
    q.QText = object[QStringLiteral("text")].toString();
    q.Answers = textsOf<MaxAnswers>(object[QStringLiteral("answers")]);
    q.HasImage = object[QStringLiteral("picture")].toBool();
    q.Time = object[QStringLiteral("seconds")].toInt();
    return q;
}

// Swaps the ending, so "run-5000-42.json" gives "run-5000-42.lock". runPath must end in Extension,
// as its last five characters are cut unchecked.
QString lockPathOf(const QString &runPath)
{
    return runPath.chopped(Extension.size()) + QStringLiteral(".lock");
}

std::unique_ptr<FileLock> holdLock(const QString &runPath)
{
    const QString lockPath = lockPathOf(runPath);
    QFile lockFile(lockPath);
    // An existing lock file is reused without being opened; a missing one is created empty so
    // there is a file to lock. Failing to create it means no lock.
    if (!lockFile.exists() && !lockFile.open(QIODevice::WriteOnly))
        return nullptr;
    lockFile.close();
    auto lock = std::make_unique<FileLock>(lockPath);
    // A busy lock belongs to another holder, so the caller gets nothing and must leave the run
    // file alone.
    return lock->busy() ? nullptr : std::move(lock);
}

} // namespace

QByteArray unsavedRunBytes(const UnsavedRun &run)
{
    QJsonArray questions;
    for (const TQuestion &q : run.questions)
        questions.append(questionObject(q));
    const QJsonObject object{
        {QStringLiteral("format"), Format},
        {QStringLiteral("written"), run.written.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("header"), headerObject(run.header)},
        {QStringLiteral("table"), SourceNames[std::size_t(run.table)]},
        {QStringLiteral("questions"), questions},
        {QStringLiteral("openedScrambled"), run.openedScrambled}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<UnsavedRun> unsavedRunFromBytes(const QByteArray &bytes)
{
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    const auto source = std::find(SourceNames.begin(), SourceNames.end(),
                                  object[QStringLiteral("table")].toString());
    if (object[QStringLiteral("format")].toString() != Format || source == SourceNames.end())
        return std::nullopt;
    UnsavedRun run;
    run.header = headerFrom(object[QStringLiteral("header")].toObject());
    run.table = TableSource(source - SourceNames.begin());
    for (const QJsonValue &q : object[QStringLiteral("questions")].toArray())
        run.questions.push_back(questionFrom(q.toObject()));
    run.written =
        QDateTime::fromString(object[QStringLiteral("written")].toString(), Qt::ISODateWithMs);
    // Absent from the records of earlier versions.
    run.openedScrambled = object[QStringLiteral("openedScrambled")].toBool();
    return run;
}

UnsavedRunFile::UnsavedRunFile(QString path) : m_path(std::move(path))
{
}

UnsavedRunFile::~UnsavedRunFile()
{
    // The lock is let go before its file is deleted. When a run file is still there, the lock file
    // stays beside it for the next start to test.
    m_inUse.reset();
    if (!QFileInfo::exists(m_path))
        QFile::remove(lockPathOf(m_path));
}

std::unique_ptr<UnsavedRunFile> UnsavedRunFile::create()
{
    const QString folder = stateSubfolder(Subfolder);
    if (folder.isEmpty())
        return nullptr;
    // The process id keeps two instances started in the same millisecond from choosing the same
    // name.
    const QString name = QStringLiteral("run-%1-%2")
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(QCoreApplication::applicationPid());
    // Only the lock file is made at this point; the run file appears with the first write.
    return adopt(folder + u'/' + name + Extension);
}

std::unique_ptr<UnsavedRunFile> UnsavedRunFile::adopt(const QString &path)
{
    std::unique_ptr<FileLock> lock = holdLock(path);
    if (!lock)
        return nullptr;
    // The constructor is private, which std::make_unique cannot reach, so new is used here.
    std::unique_ptr<UnsavedRunFile> file(new UnsavedRunFile(path));
    file->m_inUse = std::move(lock);
    return file;
}

void UnsavedRunFile::write(UnsavedRun run, const QDateTime &now) const
{
    // run is a copy, so stamping it does not touch the caller's.
    run.written = now;
    writeFileAtomically(m_path, unsavedRunBytes(run), FileCommitSteps::system(), Links::Refuse);
}

void UnsavedRunFile::remove() const
{
    // The lock stays held, so the same object can write again when something new is unsaved.
    QFile::remove(m_path);
}

std::vector<EndedRun> endedUnsavedRuns()
{
    std::vector<EndedRun> runs;
    const QDir folder(stateFolder() + u'/' + Subfolder);
    // A run killed with nothing unsaved leaves only its mark of being in use.
    for (const QFileInfo &mark : folder.entryInfoList({QStringLiteral("*.lock")}, QDir::Files)) {
        const QString runPath = mark.path() + u'/' + mark.completeBaseName() + Extension;
        // A free lock alone is not enough to delete the mark: with a run file beside it, the run
        // is still to be offered. A busy one belongs to a live run that has not written yet.
        if (!QFileInfo::exists(runPath) && !FileLock(mark.filePath()).busy())
            QFile::remove(mark.filePath());
    }
    for (const QFileInfo &entry :
         folder.entryInfoList({u'*' + Extension}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        // The lock is tested before the contents are read, so a run in progress is passed over.
        // The temporary FileLock ends with this condition and does not keep the run from being
        // adopted later.
        if (FileLock(lockPathOf(entry.filePath())).busy() || !file.open(QIODevice::ReadOnly))
            continue;
        // Files that do not parse as a run are left out of the list but stay on disk.
        if (std::optional<UnsavedRun> run = unsavedRunFromBytes(file.readAll()))
            runs.push_back({entry.filePath(), std::move(*run)});
    }
    // Runs with equal times keep the name order of the folder listing.
    std::stable_sort(runs.begin(), runs.end(), [](const EndedRun &a, const EndedRun &b) {
        return a.run.written > b.run.written;
    });
    return runs;
}

void removeEndedRun(const QString &path)
{
    // The run file goes first: if work stops between the two lines, the lone lock file is cleared
    // by the next endedUnsavedRuns.
    QFile::remove(path);
    QFile::remove(lockPathOf(path));
}
