#pragma once

#include "results/classattempt.h"
#include "results/resultstable.h"

#include <QDialog>

struct TTest;

// One student's attempt question by question: what was marked, what was right, the seconds.
ResultsTable attemptTable(const TTest &test, const ClassAttempt &attempt);

class AttemptView : public QDialog
{
    Q_OBJECT

public:
    AttemptView(const TTest &test, const ClassAttempt &attempt, QWidget *parent = nullptr);
};
