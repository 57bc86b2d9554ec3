/*
 * Puts the results command into a menu and opens the window it leads to; cancelling the folder
 * choice opens nothing.
 */
#include "ui/Results/resultscommand.h"

#include "ui/Results/resultswindow.h"
#include "ui/common/prompts.h"

#include <QAction>
#include <QMenu>

void openResultsWindow(QWidget &window, Prompts &prompts, const QString &folder)
{
    auto *results = new ResultsWindow(prompts, &window);
    results->setAttribute(Qt::WA_DeleteOnClose);
    results->openFolders({folder});
    results->show();
}

void addResultsCommand(QMenu &menu, QWidget &window, Prompts &prompts)
{
    // The window is the connection's context, so the handler goes when it does. prompts is held by
    // reference and must outlive the action.
    QAction *action = menu.addAction(QStringLiteral("Результаты…"), &window, [&window, &prompts] {
        const std::optional<QString> folder = prompts.chooseResultsFolder();
        if (!folder)
            return;
        openResultsWindow(window, prompts, *folder);
    });
    action->setObjectName(QStringLiteral("actResults"));
}
