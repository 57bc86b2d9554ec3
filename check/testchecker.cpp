#include "check/testchecker.h"

#include "check/headerrules.h"
#include "check/questionrules.h"

#include <QCryptographicHash>

#include <algorithm>
#include <numeric>

namespace {

// What makes two questions the same: the text and the answers in use, compared as answers are.
// Kept as a cryptographic hash rather than the texts themselves, so a test of long texts is not
// held twice over. Qt's own string hash is no such thing: it gave "Вопрос 1" and "Вопрос 11" the
// same two 64-bit values under two seeds.
QByteArray digestOf(const QString &text)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(text.constData()),
                               text.size() * qsizetype(sizeof(QChar)));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

QByteArray fingerprintOf(const TQuestion &q, TestChecker::LastText &last)
{
    // Questions read from one line of a file share its text; it is folded and hashed once for
    // all of them. The kept copy holds the text's data, so the same data means the same text.
    if (last.source.constData() != q.QText.constData() || last.source.size() != q.QText.size())
        last = {q.QText, digestOf(comparableText(q.QText))};
    QString print = QString::fromLatin1(last.comparableDigest.toHex());
    for (int k = 1; k <= answersInUse(q); ++k) {
        print += QChar(0); // cannot be typed, so texts cannot run into each other
        print += comparableText(q.Answers[std::size_t(k - 1)]);
    }
    return digestOf(print);
}

} // namespace

TestChecker::TestChecker(const TTest &test, PictureFileOf pictureFileOf)
    : m_test(test), m_pictureFileOf(std::move(pictureFileOf))
{
}

qint32 TestChecker::questionCount() const
{
    return qint32(
        std::min<std::size_t>(std::size_t(std::max(m_test.QCount, 0)), m_test.Questions.size()));
}

void TestChecker::checkAll()
{
    m_checked.assign(std::size_t(questionCount()), {});
    m_byFingerprint.clear();
    for (qint32 n = 1; n <= questionCount(); ++n)
        remember(n);
}

std::vector<qint32> TestChecker::recheck(qint32 n)
{
    if (m_checked.size() != std::size_t(questionCount())) {
        checkAll();
        std::vector<qint32> all(m_checked.size());
        std::iota(all.begin(), all.end(), 1);
        return all;
    }
    // A list entry may stand for a question the table does not hold (yet).
    if (n < 1 || n > questionCount())
        return {};
    const TQuestion &q = m_test.Questions[std::size_t(n - 1)];
    Checked &checked = m_checked[std::size_t(n - 1)];
    if (fingerprintOf(q, m_lastText) == checked.fingerprint) {
        // Still the same as the same questions: only its own problems can have changed.
        checked.own = checkQuestion(q, n, m_pictureFileOf(n));
        return {n};
    }
    std::vector<qint32> changed = renamedWithout(n);
    forget(n);
    remember(n);
    const std::vector<qint32> joined = renamedWithout(n);
    changed.insert(changed.end(), joined.begin(), joined.end());
    changed.push_back(n);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

std::vector<qint32> TestChecker::renamedWithout(qint32 n) const
{
    // A question's sameness names the lowest other question like it; only the questions whose
    // lowest other is n, or that are left alone without it, see their problem change.
    const auto group = m_byFingerprint.constFind(m_checked[std::size_t(n - 1)].fingerprint);
    if (group == m_byFingerprint.constEnd() || group->size() < 2)
        return {};
    const std::vector<qint32> &members = *group;
    if (members.size() == 2)
        return {members[0] == n ? members[1] : members[0]};
    if (members[0] == n)
        return {members.begin() + 1, members.end()};
    if (members[1] == n)
        return {members[0]};
    return {};
}

void TestChecker::forget(qint32 n)
{
    Checked &checked = m_checked[std::size_t(n - 1)];
    auto group = m_byFingerprint.find(checked.fingerprint);
    if (group != m_byFingerprint.end()) {
        std::erase(*group, n);
        if (group->empty())
            m_byFingerprint.erase(group);
    }
    checked = {};
}

void TestChecker::remember(qint32 n)
{
    const TQuestion &q = m_test.Questions[std::size_t(n - 1)];
    Checked &checked = m_checked[std::size_t(n - 1)];
    checked.own = checkQuestion(q, n, m_pictureFileOf(n));
    checked.fingerprint = fingerprintOf(q, m_lastText);
    std::vector<qint32> &group = m_byFingerprint[checked.fingerprint];
    group.insert(std::upper_bound(group.begin(), group.end(), n), n);
}

std::vector<qint32> TestChecker::sameAs(qint32 n) const
{
    const auto group = m_byFingerprint.constFind(m_checked[std::size_t(n - 1)].fingerprint);
    if (group == m_byFingerprint.constEnd())
        return {};
    std::vector<qint32> others = *group;
    std::erase(others, n);
    return others;
}

std::vector<Problem> TestChecker::problemsOf(qint32 n) const
{
    if (n < 1 || std::size_t(n) > m_checked.size())
        return {};
    std::vector<Problem> problems = m_checked[std::size_t(n - 1)].own;
    const std::vector<qint32> others = sameAs(n);
    if (!others.empty())
        problems.push_back({Rule::SameQuestionTwice, n, 0,
                            QStringLiteral("тот же вопрос, что и вопрос %1").arg(others.front())});
    sortProblems(problems);
    return problems;
}

std::vector<Problem> TestChecker::allProblems() const
{
    std::vector<Problem> problems = checkHeader(m_test);
    for (qint32 n = 1; n <= qint32(m_checked.size()); ++n) {
        const std::vector<Problem> own = problemsOf(n);
        problems.insert(problems.end(), own.begin(), own.end());
    }
    sortProblems(problems);
    return problems;
}

std::vector<Problem> checkTest(const TTest &test, const PictureFileOf &pictureFileOf)
{
    TestChecker checker(test, pictureFileOf);
    checker.checkAll();
    return checker.allProblems();
}
