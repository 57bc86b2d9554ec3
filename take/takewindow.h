#pragma once

#include "take/attemptrun.h"
#include "take/pictureahead.h"
#include "take/takeclock.h"
#include "take/takeprompts.h"

#include <QRandomGenerator>
#include <QWidget>

#include <memory>

class QStackedLayout;
class QuestionPage;
class StartPage;

struct TakeOptions
{
    QString resultsFolder;   // where attempts are written; ready before the window opens
                             // (a trial run without one offers no keeping)
    bool review = false;     // the end screen shows every question with the right answers
    bool fullscreen = false; // no close button; leaving early needs the test's password
    bool preview = false;    // the author's trial run: no password, nothing written unless kept
};

// The test-taking window: start screen, one question at a time, end screen.
class TakeWindow : public QWidget
{
    Q_OBJECT

public:
    TakeWindow(TakenTest taken, TakeOptions options, TakeClock &clock, QRandomGenerator &random,
               TakePrompts &prompts, QWidget *parent = nullptr);
    ~TakeWindow() override;

    // Shown as the options ask: full screen or as a normal window.
    void showAsAsked();
    const AttemptRun *run() const { return m_run.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void startRequested();
    std::unique_ptr<AttemptRun> startedRun(const AttemptStudent &student);
    void nextRequested();
    void clockTicked();
    void showQuestion();
    void showEnd();
    bool leaveAllowed();
    // Runs a step that writes the attempt; a failure is shown, and answers stay in memory.
    bool guarded(const std::function<void()> &step);

    TakenTest m_taken;
    TakeOptions m_options;
    TakeClock &m_clock;
    QRandomGenerator &m_random;
    TakePrompts &m_prompts;
    std::unique_ptr<AttemptRun> m_run;
    PictureAhead m_pictures; // after m_taken, whose test it reads
    QStackedLayout *m_pages;
    StartPage *m_start;
    QuestionPage *m_question;
};
