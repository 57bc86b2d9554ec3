/*
 * Leads the student from the start page through the questions to the end page, with one AttemptRun
 * holding the state of the attempt. The button and the running-out clock both end in
 * nextRequested, which records the answer and picks the next page. m_run stays null until a start
 * succeeds, so the handlers test it before use. Steps that write the attempt go through guarded,
 * which turns an AppError into a message box instead of letting it escape into Qt's event loop.
 */
#include "take/takewindow.h"

#include "attempt/attemptfile.h"
#include "model/apperror.h"
#include "model/fullstop.h"
#include "take/endpage.h"
#include "take/questionpage.h"
#include "take/startpage.h"
#include "take/takesetup.h"

#include <QCloseEvent>
#include <QDir>
#include <QStackedLayout>

// taken and options are moved from here, so m_pictures and the body must read the members, not the
// parameters.
TakeWindow::TakeWindow(TakenTest taken, TakeOptions options, TakeClock &clock,
                       QRandomGenerator &random, TakePrompts &prompts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_taken(std::move(taken)), m_options(std::move(options)),
      m_clock(clock), m_random(random), m_prompts(prompts), m_pictures(m_taken.test)
{
    setObjectName(QStringLiteral("frmTake"));
    setWindowTitle(m_options.preview
                       ? QStringLiteral("Пробный запуск — %1").arg(m_taken.test.TestName)
                       : m_taken.test.TestName);
    resize(800, 600);
    m_pages = new QStackedLayout(this);
    m_start = new StartPage(m_taken.test, !m_options.preview);
    m_question = new QuestionPage;
    m_pages->addWidget(m_start);
    m_pages->addWidget(m_question);
    connect(m_start, &StartPage::startRequested, this, &TakeWindow::startRequested);
    connect(m_question, &QuestionPage::nextRequested, this, &TakeWindow::nextRequested);
    connect(&m_clock, &TakeClock::ticked, this, &TakeWindow::clockTicked);
}

TakeWindow::~TakeWindow() = default;

void TakeWindow::showAsAsked()
{
    if (m_options.fullscreen) {
        // The flags are set before showing, since changing them hides a visible window.
        // CustomizeWindowHint turns off the default decorations, and only the title is asked for
        // again.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        showFullScreen();
    } else {
        show();
    }
}

void TakeWindow::startRequested()
{
    const QString &password = m_taken.test.TestPass;
    if (!m_options.preview && !password.isEmpty() && m_start->password() != password) {
        m_start->showWrongPassword();
        return;
    }
    const AttemptStudent student = m_start->student();
    guarded([&] { m_run = startedRun(student); });
    // guarded has already shown the reason; the start page stays up, so the student can try again.
    if (!m_run)
        return;
    if (m_run->isOver())
        showEnd();
    else
        showQuestion();
}

std::unique_ptr<AttemptRun> TakeWindow::startedRun(const AttemptStudent &student)
{
    // The empty path means the trial run has no file of its own; showEnd may give it one through
    // keepAt.
    if (m_options.preview)
        return std::make_unique<AttemptRun>(m_taken, AttemptSource::Preview, student, m_clock,
                                            m_random, QString());
    // The old run is rebuilt before asking because both answers need it: yes returns it, no
    // interrupts it.
    if (auto left = findResumable(m_options.resultsFolder, m_taken, student)) {
        auto resumed =
            std::make_unique<AttemptRun>(m_taken, left->attempt, m_clock, m_random, left->path);
        // With 3 questions recorded and a QCount of 10, the prompt says 3 of 10 are answered.
        if (m_prompts.offerResume(qint32(left->attempt.questions.size()), m_taken.test.QCount))
            return resumed;
        // Starting again leaves the unfinished attempt for the teacher to see, as interrupted.
        resumed->interrupt();
    }
    const QString path =
        QDir(m_options.resultsFolder).filePath(attemptFileName(student, m_clock.now(), m_random));
    return std::make_unique<AttemptRun>(m_taken, AttemptSource::Computer, student, m_clock,
                                        m_random, path);
}

void TakeWindow::nextRequested()
{
    if (!m_run || m_run->isOver())
        return;
    const std::vector<qint32> chosen = m_question->chosen();
    // The result of guarded is not needed: after a failed write the state of the run still decides
    // which page comes next.
    guarded([&] { m_run->answer(chosen); });
    if (m_run->isOver())
        showEnd();
    else
        showQuestion();
}

void TakeWindow::clockTicked()
{
    if (!m_run || m_run->isOver() || m_pages->currentWidget() != m_question)
        return;
    m_question->showTimeLeft(m_run->msLeft(), m_run->question().Time);
    // Running out of time acts like pressing the button: whatever is chosen at that moment becomes
    // the answer.
    if (m_run->timeIsUp())
        nextRequested();
}

void TakeWindow::showQuestion()
{
    const ShownPicture picture = m_pictures.take(m_run->questionNumber());
    if (picture.failed)
        m_run->notePictureNotShown();
    m_question->showQuestion(*m_run, picture.image, picture.failed);
    m_question->showTimeLeft(m_run->msLeft(), m_run->question().Time);
    m_pages->setCurrentWidget(m_question);
    m_question->setFocus();
    // The next picture is prepared while the student works on this question; after the last one
    // there is no number and nothing to prepare.
    if (const std::optional<qint32> after = m_run->questionNumberAfter())
        m_pictures.prepare(*after);
}

void TakeWindow::showEnd()
{
    // The prompt stands last in the condition, so the question appears only for a finished trial
    // run with a folder to keep it in.
    if (m_options.preview && !m_options.resultsFolder.isEmpty() &&
        m_run->attempt().state == AttemptState::Finished && m_prompts.offerKeepPreview()) {
        guarded([&] {
            // If the folder is unusable this throws, keepAt is skipped, and the end page still
            // follows the error.
            prepareResultsFolder(m_options.resultsFolder);
            m_run->keepAt(QDir(m_options.resultsFolder)
                              .filePath(attemptFileName(m_run->attempt().student,
                                                        m_run->attempt().started, m_random)));
        });
    }
    auto *end = new EndPage(m_run->attempt(), m_taken.test, m_options.review || m_options.preview);
    // The run is over by now, so closeEvent accepts at once without asking to leave.
    connect(end, &EndPage::closeRequested, this, &QWidget::close);
    m_pages->addWidget(end);
    m_pages->setCurrentWidget(end);
    end->setFocus();
}

void TakeWindow::closeEvent(QCloseEvent *event)
{
    if (!m_run || m_run->isOver()) {
        event->accept();
        return;
    }
    if (!leaveAllowed()) {
        event->ignore();
        return;
    }
    // The window closes even if this write fails: the error is shown first, then the event is
    // accepted.
    guarded([&] { m_run->interrupt(); });
    event->accept();
}

bool TakeWindow::leaveAllowed()
{
    const QString &password = m_taken.test.TestPass;
    // The password is asked for only in full screen; a windowed test that has one still gets the
    // plain confirmation.
    if (!m_options.fullscreen || password.isEmpty())
        return m_prompts.confirmLeave();
    const std::optional<QString> typed = m_prompts.askPassword();
    if (!typed)
        return false;
    if (*typed != password) {
        m_prompts.showError(QStringLiteral("Неверный пароль"), {});
        return false;
    }
    return true;
}

// Answers true when step ran to its end. Only AppError is caught, and what step did before
// throwing is not undone.
bool TakeWindow::guarded(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const AppError &error) {
        m_prompts.showError(withFullStop(error.message()), error.cause());
        return false;
    }
}
