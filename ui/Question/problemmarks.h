#pragma once

#include "check/testchecker.h"

#include <QIcon>

class QListWidget;
struct TTest;

// The marks of the question list: an entry whose question has a problem carries an icon, and
// its problems as tooltip and accessible description; its text stays as it is.
class ProblemMarks
{
public:
    ProblemMarks(const TTest &test, QListWidget &list);

    // After question n was stored or its entry added: re-checks it, and re-marks the entries
    // whose problems may have changed with it.
    void questionChanged(qint32 n);

private:
    void mark(qint32 n);

    TestChecker m_checker;
    QListWidget &m_list;
    QIcon m_errorIcon;
    QIcon m_warningIcon;
};
