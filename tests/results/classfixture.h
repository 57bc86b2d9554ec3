#pragma once

#include "authoring/wholetest.h"
#include "results/classanalysis.h"
#include "results/resultsgroup.h"
#include "tests/support/testfiles.h"

#include <array>
#include <initializer_list>
#include <set>

namespace fixture {

// The class of tests/data/results, worked by hand in the README beside it.
struct FixtureAttempt
{
    const char *surname;
    const char *started;
    std::array<std::initializer_list<int>, 5> chosen;
    std::array<qint32, 5> seconds;
    ClassAttempt::State state = ClassAttempt::State::Finished;
};

inline const std::array<std::set<int>, 5> fixtureKeys = {{{1}, {2}, {1, 3}, {2}, {4}}};

inline const FixtureAttempt fixtureClass[] = {
    {"Андреева", "10:00", {{{1}, {2}, {1}, {2}, {4}}}, {10, 20, 30, 15, 12}},
    {"Борисов", "10:05", {{{1}, {3}, {1, 2}, {2}, {4}}}, {12, 25, 40, 20, 10}},
    {"Васильева", "10:10", {{{1}, {3}, {1, 3}, {2}, {4}}}, {8, 30, 35, 10, 14}},
    {"Григорьев", "10:15", {{{1}, {3}, {1, 3}, {1}, {1}}}, {20, 40, 50, 25, 30}},
    {"Дмитриева", "10:20", {{{1}, {1}, {1, 3}, {}, {4}}}, {15, 35, 45, 30, 20}},
    {"Егоров", "10:25", {{{1}, {}, {2}, {1}, {2}}}, {30, 20, 60, 28, 40}},
    {"Борисов", "09:00", {{{1}, {3}, {2}, {1}, {1}}}, {10, 10, 10, 10, 10}},
    {"Дмитриева", "11:00", {{{1}, {3}, {1, 3}, {1}, {2}}}, {10, 10, 10, 10, 10}},
    {"Жукова",
     "10:40",
     {{{1}, {2}, {}, {}, {}}},
     {20, 30, 0, 0, 0},
     ClassAttempt::State::Interrupted},
};

inline std::vector<ClassAttempt> fixtureAttempts()
{
    std::vector<ClassAttempt> attempts;
    for (const FixtureAttempt &row : fixtureClass) {
        ClassAttempt attempt;
        attempt.surname = QString::fromUtf8(row.surname);
        attempt.name = QStringLiteral("Имя");
        attempt.className = QStringLiteral("9А");
        attempt.state = row.state;
        attempt.started = QDateTime::fromString(
            QStringLiteral("2026-12-14T%1:00+03:00").arg(QLatin1String(row.started)), Qt::ISODate);
        qint32 seconds = 0;
        const int answered = row.state == ClassAttempt::State::Finished ? 5 : 2;
        for (int q = 0; q < answered; ++q) {
            ClassAnswer answer{q + 1, 0, false, row.seconds[std::size_t(q)]};
            std::set<int> marked;
            for (int k : row.chosen[std::size_t(q)]) {
                answer.chosen |= quint8(1 << (k - 1));
                marked.insert(k);
            }
            answer.right = marked == fixtureKeys[std::size_t(q)];
            seconds += answer.seconds;
            attempt.questions.push_back(answer);
        }
        if (row.state == ClassAttempt::State::Finished)
            attempt.finished = attempt.started.addSecs(seconds + 5);
        attempts.push_back(attempt);
    }
    return attempts;
}

inline TTest fixtureTest()
{
    return readWholeTest(testDataPath(QStringLiteral("results/Физика.tsf")));
}

inline ResultsGroup fixtureGroup()
{
    return {QStringLiteral("Контрольная по физике"),
            QStringLiteral("Физика.tsf"),
            QString(),
            fixtureTest(),
            true,
            fixtureAttempts()};
}

} // namespace fixture
