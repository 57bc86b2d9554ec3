#pragma once

#include "model/test.h"

#include <QObject>

#include <functional>
#include <memory>

class AuthoringRun;
class Prompts;
class QMenu;
class QRandomGenerator;
class QWidget;
class TakeClock;
class TakePrompts;

// "Пробный запуск": the test as the author has it now, played in the test-taking window with the
// right answers shown at the end, no password asked and nothing written unless the author keeps
// the attempt. The test itself is never touched.
class TrialRunCommand : public QObject
{
    Q_OBJECT

public:
    // shownTest gives run's test with the header on screen, gathered on a copy; it may throw
    // AppError for a number that does not read.
    TrialRunCommand(QWidget &owner, const AuthoringRun &run, std::function<TTest()> shownTest);
    ~TrialRunCommand() override;

    // What the trial plays by: the wall clock and message boxes unless a test gives its own.
    void setPlayer(TakeClock &clock, QRandomGenerator &random, TakePrompts &prompts);

    // As soon as the header on screen is valid; the question table need not be built.
    bool available() const;
    // Opens the test-taking window over the owner. Throws AppError.
    void run();

private:
    QWidget &m_owner;
    const AuthoringRun &m_run;
    std::function<TTest()> m_shownTest;
    std::unique_ptr<TakePrompts> m_boxes;
    TakeClock *m_clock = nullptr;
    QRandomGenerator *m_random;
    TakePrompts *m_prompts;
};

// Adds the command to menu, available whenever the menu opens on a valid header; its failures
// are shown through prompts.
TrialRunCommand *addTrialRunCommand(QMenu &menu, QWidget &owner, Prompts &prompts,
                                    const AuthoringRun &run, std::function<TTest()> shownTest);
