// The main window's menu bar: the commands of an authoring run that are not buttons of the panel.
#include "authoring/authoringrun.h"
#include "ui/Print/papercommands.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Results/resultscommand.h"
#include "ui/SheetReview/sheetreviewcommand.h"
#include "ui/TrialRun/trialruncommand.h"
#include "ui/common/buttonedit.h"
#include "ui/common/lookmenu.h"
#include "ui/common/prompts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

// Comes first in the constructor, because createControls() takes the menu bar's height from its
// finished contents. The object names matter to code too: createShortcuts() finds "menuFile" and
// "actQuit" by them, so renaming either breaks that lookup.
void TfrmProps::createMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu *file = m_menuBar->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("menuFile"));

    createFreshRunActions(*file);
    actOpenTest = file->addAction(QStringLiteral("Открыть тест…"), this,
                                  [this] { guarded(&TfrmProps::openTestClick); });
    // lockPathAndCount() disables this action once the question table exists; openTestClick()
    // checks the same condition itself.
    actOpenTest->setObjectName(QStringLiteral("actOpenTest"));
    actOpenTest->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    createRecentTestsMenu(*file);

    // Feature commands: one action each, its handler run through guarded().
    QAction *check = file->addAction(QStringLiteral("Проверить тест"), this,
                                     [this] { guarded(&TfrmProps::checkTestClick); });
    check->setObjectName(QStringLiteral("actCheckTest"));
    actImportQuestions = file->addAction(QStringLiteral("Импорт вопросов…"), this,
                                         [this] { guarded(&TfrmProps::importQuestionsClick); });
    actImportQuestions->setObjectName(QStringLiteral("actImportQuestions"));
    QAction *exportQuestions = file->addAction(QStringLiteral("Экспорт вопросов…"), this, [this] {
        guarded(&TfrmProps::exportQuestionsClick);
    });
    exportQuestions->setObjectName(QStringLiteral("actExportQuestions"));
    // The form is gathered into m_test each time the callback runs, so that testAsBuilt() is asked
    // with the latest typing in place.
    addPaperCommands(*file, *this, m_prompts, [this] {
        GatherProps();
        return m_run.testAsBuilt();
    });
    addResultsCommand(*file, *this, m_prompts);
    // Takes a filled copy from shownTest() on each call, which leaves m_test as it was, unlike the
    // paper commands above.
    addTrialRunCommand(*file, *this, m_prompts, m_run, [this] { return shownTest(); });
    addSheetReviewCommand(*file, *this, m_prompts, [this] { return cePath->text(); });
    // Must stay directly before the quit action: createShortcuts() takes whatever entry precedes
    // "actQuit" as the place to insert the edit and save entries.
    file->addSeparator();

    QAction *quit = file->addAction(QStringLiteral("Выход"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("actQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    addLookMenu(*m_menuBar);

    QMenu *help = m_menuBar->addMenu(QStringLiteral("&Справка"));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction *about =
        help->addAction(QStringLiteral("О программе"), this, [this] { m_prompts.showAbout(); });
    about->setObjectName(QStringLiteral("actAbout"));
}
