#pragma once

#include "results/resultsgroup.h"

#include <QString>
#include <QStringList>

#include <vector>

// A file that could not be counted, and why, for the teacher to look at.
struct RefusedFile
{
    QString path;
    QString reason;
};

// What the attempt files of some folders gave: one group per version of each test, and the files
// refused. Reading never writes anything into the folders.
struct ResultsFolders
{
    std::vector<ResultsGroup> groups; // by test name; the version the test file has first
    std::vector<RefusedFile> refused;

    qint64 attemptCount() const;
    qint64 signatureMismatches() const;
};

// Reads every attempt file of folders. The test an attempt names is looked for beside the
// attempts and in the folder above them (where the test-taking program puts its results
// folder). A file that cannot be read, or does not fit its test, is refused and the rest are
// still counted; so are the attempts whose test is found nowhere.
ResultsFolders readResultsFolders(const QStringList &folders);
