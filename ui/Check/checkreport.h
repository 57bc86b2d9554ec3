#pragma once

#include "check/problem.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

// "Проверить тест": every problem of the test, errors first. Choosing a question's problem
// closes the window with that question as its answer.
class CheckReport : public QDialog
{
    Q_OBJECT

public:
    CheckReport(std::vector<Problem> problems, QWidget *parent = nullptr);

    // The question whose problem the author chose, when one was.
    std::optional<qint32> chosenQuestion() const { return m_chosen; }
    // Chooses the problem in row, as a double click or Enter on it does.
    void choose(int row);
    QListWidget *problemList() const { return lbProblems; }

private:
    std::vector<Problem> m_problems;
    std::optional<qint32> m_chosen;
    QListWidget *lbProblems = nullptr;
    QPushButton *sbOpen = nullptr;
};

// Shows the report modally over parent; answers the chosen question. The windows reach it
// through Prompts, so that tests answer it without a real modal window.
std::optional<qint32> showCheckReport(const std::vector<Problem> &problems, QWidget *parent);
