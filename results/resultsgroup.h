#pragma once

#include "model/test.h"
#include "results/classattempt.h"

#include <QString>

#include <vector>

// The attempts made with one version of a test (one SHA-256 of its file), and that test.
struct ResultsGroup
{
    QString testName;
    QString testFile; // the test file's name as the attempts give it
    QString sha256;
    // The test the figures are worked against: the file the attempts name when it has those
    // bytes, otherwise the file of that name as it is now (see testMatches).
    TTest test;
    // False when the test file found differs from the one the attempts were made with: its
    // questions or keys may have been edited since.
    bool testMatches = true;
    std::vector<ClassAttempt> attempts;
};

// The group's own reasons for the teacher to be careful, in Russian; empty when there are none.
QString groupWarning(const ResultsGroup &group);
// The attempt's, likewise: a signature that does not match what the file holds.
QString attemptWarning(const ClassAttempt &attempt);
