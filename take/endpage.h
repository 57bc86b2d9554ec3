#pragma once

#include "attempt/attempt.h"
#include "model/test.h"

#include <QWidget>

// The result: the correct count out of all questions, the grade and its name, and, when the
// teacher allowed it, every question with the student's answer and the right one.
class EndPage : public QWidget
{
    Q_OBJECT

public:
    EndPage(const Attempt &attempt, const TTest &test, bool review, QWidget *parent = nullptr);

signals:
    void closeRequested();
};

// The review: each question as it was shown, the answers marked and the correct ones.
QString reviewText(const Attempt &attempt, const TTest &test);
