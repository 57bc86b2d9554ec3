/*
 * Runs readResultsFolders over a folder of sound, altered and unreadable attempts and checks how
 * it sorts them. The fixture writes a new ClassFolder into a temporary directory for each test, so
 * a test may change files freely. An attempt is either refused with a reason or put in a group by
 * the version of the test it was made at. An altered file that still agrees with itself stays in
 * its group and is flagged by its signature.
 */
#include "results/classanalysis.h"
#include "results/resultsfolders.h"
#include "tests/results/classfolder.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>

namespace {

// Every file under root with its size and time of change, to see that nothing was written.
std::map<QString, std::pair<qint64, QDateTime>> snapshot(const QString &root)
{
    // Keyed by path, so two snapshots compare equal whatever order the directory was walked in.
    // Directories are entries too, so a new empty one would show.
    std::map<QString, std::pair<qint64, QDateTime>> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files[info.filePath()] = {info.size(), info.lastModified()};
    }
    return files;
}

// An empty reasonStart accepts any wording, though the reason itself must still not be empty.
struct RefusalCase
{
    const char *file;
    const char *reasonStart;
};

class TroubledFolder : public testing::Test
{
protected:
    // Has to be declared first, because m_class writes its files into this directory while it is
    // constructed.
    QTemporaryDir m_dir;
    ClassFolder m_class{m_dir.path()};
};

TEST_F(TroubledFolder, eachRefusedFileIsListedWithItsReasonAndTheRestCounted)
{
    const auto before = snapshot(m_dir.path());
    const QString missing = m_dir.filePath(QStringLiteral("нет-такой-папки"));
    const ResultsFolders read = readResultsFolders({m_class.folder, missing});
    EXPECT_EQ(snapshot(m_dir.path()), before);

    std::map<QString, QString> refused;
    // completeBaseName turns not-json.json into not-json and leaves the missing folder's name
    // whole, so files and folders can share one table of cases.
    for (const RefusedFile &file : read.refused)
        refused[QFileInfo(file.path).completeBaseName()] = file.reason;
    const RefusalCase cases[] = {
        {"not-json", ""},
        {"other-format", ""},
        {"answer-7", ""},
        {"no-question", "В тесте нет вопроса 9"},
        {"no-test", "Не найден файл теста «Нет.tsf»"},
        {"нет-такой-папки", "Папка не найдена"},
    };
    // Catches a refusal that no case expects; the loop catches the opposite.
    EXPECT_EQ(refused.size(), std::size(cases));
    for (const RefusalCase &c : cases) {
        const auto it = refused.find(QString::fromUtf8(c.file));
        ASSERT_NE(it, refused.end()) << c.file;
        EXPECT_FALSE(it->second.isEmpty()) << c.file;
        EXPECT_TRUE(it->second.startsWith(QString::fromUtf8(c.reasonStart)))
            << c.file << ": " << it->second.toStdString();
    }
    // Ten files less the five refused ones leave good-1 to good-3, edited and older. The missing
    // folder is a refusal but takes no attempt away.
    EXPECT_EQ(read.attemptCount(), 5);
}

TEST_F(TroubledFolder, anEditedAttemptIsCountedAndFlagged)
{
    const ResultsFolders read = readResultsFolders({m_class.folder});
    ASSERT_FALSE(read.groups.empty());
    const ResultsGroup &current = read.groups.front();
    EXPECT_TRUE(current.testMatches);
    // The three good attempts and the edited one; the older attempt belongs to another group.
    ASSERT_EQ(current.attempts.size(), 4u);
    for (const ClassAttempt &attempt : current.attempts) {
        EXPECT_EQ(attempt.signatureMatches, attempt.surname != QStringLiteral("Отличников"))
            << attempt.surname.toStdString();
        EXPECT_EQ(attemptWarning(attempt).isEmpty(), attempt.signatureMatches);
    }
    EXPECT_EQ(read.signatureMismatches(), 1);
}

TEST_F(TroubledFolder, attemptsAtAnotherVersionOfTheTestAreAGroupOfTheirOwn)
{
    const ResultsFolders read = readResultsFolders({m_class.folder});
    // The order matters to the checks below: the group that matches the test on disk comes first.
    ASSERT_EQ(read.groups.size(), 2u);
    const ResultsGroup &older = read.groups[1];
    EXPECT_FALSE(older.testMatches);
    EXPECT_FALSE(groupWarning(older).isEmpty());
    EXPECT_TRUE(groupWarning(read.groups[0]).isEmpty());
    ASSERT_EQ(older.attempts.size(), 1u);
    EXPECT_EQ(older.attempts[0].surname, QStringLiteral("Старов"));
}

TEST_F(TroubledFolder, aChangedRightMarkIsMarkedAgainstTheTest)
{
    m_class.edit(QStringLiteral("good-1"), [](QJsonObject &o) {
        QJsonArray questions = o.value(QStringLiteral("questions")).toArray();
        // toObject gives a copy, so the changed question has to be assigned back through the
        // reference to reach the array.
        for (QJsonValueRef q : questions) {
            QJsonObject question = q.toObject();
            question.insert(QStringLiteral("right"), true);
            q = question;
        }
        o.insert(QStringLiteral("questions"), questions);
        // The counts too, or the file would be refused for disagreeing with itself.
        o.insert(QStringLiteral("correctCount"), 3);
        // ClassFolder sets the grade to the number of right answers plus two, so three right
        // answers make 5.
        o.insert(QStringLiteral("grade"), 5);
    });
    // Copied out, since the ResultsFolders it comes from is a temporary that is gone after this
    // statement.
    const ResultsGroup group = readResultsFolders({m_class.folder}).groups.front();
    const auto it =
        std::ranges::find(group.attempts, QStringLiteral("Ученик1"), &ClassAttempt::surname);
    ASSERT_NE(it, group.attempts.end());
    // Only the first question was answered right, whatever the file now says of the others.
    EXPECT_EQ(it->correctCount(), 1);
    EXPECT_FALSE(it->signatureMatches);
}

} // namespace
