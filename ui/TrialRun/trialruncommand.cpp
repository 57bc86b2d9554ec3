/*
 * Plays the author's current test in a TakeWindow from a menu item. The shown test is fetched anew
 * for each availability check and each run, built through AuthoringRun, and moved into a window
 * that deletes itself on closing. Clock, random source and prompts are pointers that setPlayer()
 * can replace before a run.
 */
#include "ui/TrialRun/trialruncommand.h"

#include "attempt/attemptfile.h"
#include "authoring/authoringrun.h"
#include "check/headerrules.h"
#include "model/apperror.h"
#include "take/takeclock.h"
#include "take/takeprompts.h"
#include "take/takesetup.h"
#include "take/takewindow.h"
#include "ui/common/guarded.h"

#include <QAction>
#include <QMenu>
#include <QRandomGenerator>
#include <QWidget>

// m_prompts is initialised from m_boxes, so m_boxes must stay declared before it in the class.
TrialRunCommand::TrialRunCommand(QWidget &owner, const AuthoringRun &run,
                                 std::function<TTest()> shownTest)
    : QObject(&owner), m_owner(owner), m_run(run), m_shownTest(std::move(shownTest)),
      m_boxes(std::make_unique<QtTakePrompts>(&owner)), m_random(QRandomGenerator::global()),
      m_prompts(m_boxes.get())
{
    setObjectName(QStringLiteral("trialRunCommand"));
}

// Defined here, where TakePrompts is complete, as the header only declares it and unique_ptr needs
// the full type to delete it.
TrialRunCommand::~TrialRunCommand() = default;

// Nothing is taken over: the three objects must outlive the command's use of them and the windows
// it opens.
void TrialRunCommand::setPlayer(TakeClock &clock, QRandomGenerator &random, TakePrompts &prompts)
{
    m_clock = &clock;
    m_random = &random;
    m_prompts = &prompts;
}

bool TrialRunCommand::available() const
{
    // A header number that does not read makes m_shownTest() throw; for the menu that only means
    // not available.
    try {
        return headerIsValid(m_shownTest());
    } catch (const AppError &) {
        return false;
    }
}

void TrialRunCommand::run()
{
    const TTest shown = m_shownTest();
    TakenTest taken = previewedTest(m_run.testAsBuilt(shown));
    TakeOptions options;
    options.preview = true;
    options.review = true;
    // A test not yet named has no folder to keep an attempt beside.
    if (!shown.TestPath.isEmpty())
        options.resultsFolder = defaultResultsFolder(shown.TestPath);
    // Without a given clock each trial window has a wall clock of its own, ticking while it lives.
    TakeClock *clock = m_clock ? m_clock : new SystemClock;
    auto *window =
        new TakeWindow(std::move(taken), options, *clock, *m_random, *m_prompts, &m_owner);
    // Only the clock created here goes to the window, to be deleted with it; a given one stays
    // with its owner.
    if (!m_clock)
        clock->setParent(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // It plays the test as it was when started, so the author's edits wait until it is over.
    window->setWindowModality(Qt::WindowModal);
    window->showAsAsked();
}

TrialRunCommand *addTrialRunCommand(QMenu &menu, QWidget &owner, Prompts &prompts,
                                    const AuthoringRun &run, std::function<TTest()> shownTest)
{
    auto *command = new TrialRunCommand(owner, run, std::move(shownTest));
    QAction *action =
        menu.addAction(QStringLiteral("Пробный запуск"), command,
                       [command, &prompts] { runGuarded(prompts, [command] { command->run(); }); });
    action->setObjectName(QStringLiteral("actTrialRun"));
    // Checked at each opening of the menu, since the header may have changed in between.
    QObject::connect(&menu, &QMenu::aboutToShow, action,
                     [command, action] { action->setEnabled(command->available()); });
    return command;
}
