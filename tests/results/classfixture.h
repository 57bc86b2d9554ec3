#pragma once

#include "results/resultsfolders.h"
#include "tests/support/testfiles.h"

// The class of tests/data/results, worked by hand in the README beside it: six students, two of
// them with two finished attempts, and one interrupted attempt.
inline QString fixtureFolder()
{
    return testDataPath(QStringLiteral("results/Физика-результаты"));
}

inline ResultsGroup fixtureGroup()
{
    ResultsFolders read = readResultsFolders({fixtureFolder()});
    return read.groups.size() == 1 ? std::move(read.groups.front()) : ResultsGroup{};
}
