#include "results/resultsfolders.h"

#include "attempt/attemptfile.h"
#include "attempt/scoring.h"
#include "attempt/signature.h"
#include "authoring/wholetest.h"
#include "model/apperror.h"
#include "results/parallel.h"
#include "testfile/wholefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>

namespace {

struct ReadAttempt
{
    QString path;
    AttemptReading reading;
};

// The test file an attempt was made with, as found now.
struct FoundTest
{
    std::optional<TTest> test;
    bool matches = false;
    QString refusal; // why there is no test to count the attempts against
};

FoundTest findTest(const QString &attemptFolder, const AttemptTest &named)
{
    const QDir folder(attemptFolder);
    const QString candidates[] = {
        folder.filePath(named.file),
        QDir(folder.absoluteFilePath(QStringLiteral(".."))).filePath(named.file)};
    FoundTest found;
    found.refusal = QStringLiteral("Не найден файл теста «%1»").arg(named.file);
    for (const QString &path : candidates) {
        if (named.file.isEmpty() || !QFileInfo(path).isFile())
            continue;
        try {
            const bool matches =
                testFileSha256(readWholeFile(path)).compare(named.sha256, Qt::CaseInsensitive) == 0;
            // The version the attempts were made with wins over an edited one found first.
            if (found.test && !matches)
                continue;
            found.test = readWholeTest(path);
            found.matches = matches;
            if (matches)
                break;
        } catch (const AppError &error) {
            found.refusal = error.message();
        }
    }
    return found;
}

ClassAttempt::State classState(AttemptState state)
{
    switch (state) {
    case AttemptState::Finished:
        return ClassAttempt::State::Finished;
    case AttemptState::Interrupted:
        return ClassAttempt::State::Interrupted;
    case AttemptState::InProgress:
        break;
    }
    return ClassAttempt::State::InProgress;
}

ClassAttempt classAttempt(const QString &path, const Attempt &attempt, bool signatureMatches)
{
    ClassAttempt a;
    a.file = QFileInfo(path).fileName();
    a.surname = attempt.student.surname;
    a.name = attempt.student.name;
    a.className = attempt.student.className;
    a.started = attempt.started;
    a.finished = attempt.finished.value_or(QDateTime());
    a.state = classState(attempt.state);
    a.signatureMatches = signatureMatches;
    a.questions.reserve(attempt.questions.size());
    for (const AnsweredQuestion &q : attempt.questions) {
        quint8 chosen = 0;
        for (qint32 k : q.chosen)
            chosen |= quint8(1u << (k - 1));
        a.questions.push_back({q.index, chosen, q.right, q.seconds});
    }
    return a;
}

// Adds the attempts of one version of one test to results, or refuses them all.
void addGroup(ResultsFolders &results, std::vector<ReadAttempt> &attempts)
{
    const Attempt &first = *attempts.front().reading.attempt;
    const FoundTest found = findTest(QFileInfo(attempts.front().path).absolutePath(), first.test);
    if (!found.test) {
        for (const ReadAttempt &read : attempts)
            results.refused.push_back({read.path, found.refusal});
        return;
    }
    ResultsGroup group{first.test.name, first.test.file, first.test.sha256,
                       *found.test,     found.matches,   {}};
    // Checked and marked on every core; kept in the files' order.
    std::vector<std::optional<ClassAttempt>> checked(attempts.size());
    std::vector<QString> refusals(attempts.size());
    forEachInParallel(attempts.size(), [&](std::size_t i) {
        AttemptReading &reading = attempts[i].reading;
        Attempt &attempt = *reading.attempt;
        refusals[i] = refusalAgainst(attempt, group.test);
        if (refusals[i].isEmpty()) {
            const SignatureCheck signature = checkSignature(reading, group.test.TestPass);
            // Marked again against the very test it was made with, so an edited "right" gains
            // nothing; against another version the marks as given are all there is.
            if (group.testMatches)
                scoreAttempt(attempt, group.test);
            checked[i] = classAttempt(attempts[i].path, attempt,
                                      signature == SignatureCheck::Holds ||
                                          signature == SignatureCheck::NoPassword);
        }
        // Freed here, on every core: a school's attempts hold millions of small answer lists.
        reading = {};
    });
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        if (checked[i])
            group.attempts.push_back(std::move(*checked[i]));
        else
            results.refused.push_back({attempts[i].path, refusals[i]});
    }
    if (!group.attempts.empty())
        results.groups.push_back(std::move(group));
}

} // namespace

qint64 ResultsFolders::attemptCount() const
{
    qint64 count = 0;
    for (const ResultsGroup &group : groups)
        count += qint64(group.attempts.size());
    return count;
}

qint64 ResultsFolders::signatureMismatches() const
{
    qint64 count = 0;
    for (const ResultsGroup &group : groups)
        count += std::ranges::count(group.attempts, false, &ClassAttempt::signatureMatches);
    return count;
}

ResultsFolders readResultsFolders(const QStringList &folders)
{
    ResultsFolders results;
    std::vector<ReadAttempt> files;
    for (const QString &folder : folders) {
        if (!QFileInfo(folder).isDir()) {
            results.refused.push_back({folder, QStringLiteral("Папка не найдена")});
            continue;
        }
        for (const QString &path : attemptFilesIn(folder))
            files.push_back({path, {}});
    }
    forEachInParallel(files.size(),
                      [&](std::size_t i) { files[i].reading = readAttemptFile(files[i].path); });
    // By test file and version, so the groups come out in a steady order.
    std::map<std::pair<QString, QString>, std::vector<ReadAttempt>> byVersion;
    for (ReadAttempt &read : files) {
        if (!read.reading.attempt) {
            results.refused.push_back({read.path, read.reading.refusal});
            continue;
        }
        const AttemptTest &test = read.reading.attempt->test;
        byVersion[{test.file, test.sha256.toLower()}].push_back(std::move(read));
    }
    for (auto &[version, attempts] : byVersion)
        addGroup(results, attempts);
    // The version the test file has now first, then the older ones.
    std::ranges::stable_sort(results.groups, [](const ResultsGroup &a, const ResultsGroup &b) {
        return std::pair(a.testName, !a.testMatches) < std::pair(b.testName, !b.testMatches);
    });
    return results;
}
