#pragma once

#include "check/problem.h"
#include "check/questionrules.h"
#include "model/test.h"

#include <QHash>

#include <functional>
#include <vector>

// What lies beside the test where question n's picture file belongs.
using PictureFileOf = std::function<PictureFile(qint32 n)>;

// The problems of a test, kept up to date question by question: storing one question re-checks
// that question and the questions that were or now are the same as it, nothing else, so the
// editor can follow every store.
class TestChecker
{
public:
    TestChecker(const TTest &test, PictureFileOf pictureFileOf);

    // Checks every question of the table anew.
    void checkAll();
    // Re-checks question n after it was stored; answers the questions whose problems may have
    // changed, n among them.
    std::vector<qint32> recheck(qint32 n);

    // Question n's problems, its own and its sameness with others, in report order.
    std::vector<Problem> problemsOf(qint32 n) const;
    // Every problem of the test, the header's included, in report order.
    std::vector<Problem> allProblems() const;

    struct LastText
    {
        QString source;
        QByteArray comparableDigest; // of the text as compared
    };

private:
    struct Checked
    {
        std::vector<Problem> own;
        QByteArray fingerprint;
    };

    qint32 questionCount() const;
    void forget(qint32 n);
    void remember(qint32 n);
    std::vector<qint32> sameAs(qint32 n) const;
    std::vector<qint32> renamedWithout(qint32 n) const;

    const TTest &m_test;
    PictureFileOf m_pictureFileOf;
    std::vector<Checked> m_checked; // question n is m_checked[n - 1]
    QHash<QByteArray, std::vector<qint32>> m_byFingerprint;
    LastText m_lastText;
};

// Every problem of test, in report order: errors first.
std::vector<Problem> checkTest(const TTest &test, const PictureFileOf &pictureFileOf);
