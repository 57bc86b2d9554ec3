/*
 * Gives one test in a window, from the command line to the event loop. The arguments are read
 * twice, raw and again after QApplication has removed Qt's own, and a request to print ends the
 * program at either point. Otherwise the test is read, the results folder settled and the window
 * shown; an AppError on the way becomes a message and exit code 1.
 */
#include "app/programicon.h"
#include "app/programoptions.h"
#include "app/takecommandline.h"
#include "attempt/attemptfile.h"
#include "model/apperror.h"
#include "model/fullstop.h"
#include "take/takesetup.h"
#include "ui/common/look.h"
#include "ui/common/russian.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // A wrong command line is not reported yet: the fault may be one of Qt's own options, which
    // the second reading no longer sees.
    if (const TakeCommandLine early = readTakeCommandLine(systemArguments(argc, argv));
        early.action == TakeCommandLine::Action::PrintAndExit && early.exitCode == 0)
        return printAndExit(early.printed, early.exitCode);

    QApplication app(argc, argv);
    TakeCommandLine commandLine = readTakeCommandLine(QApplication::arguments().mid(1));
    if (commandLine.action == TakeCommandLine::Action::PrintAndExit)
        return printAndExit(commandLine.printed, commandLine.exitCode);
    QApplication::setApplicationVersion(QStringLiteral(QUORVEX_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Прохождение теста Quorvex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvex-take"));
    QApplication::setWindowIcon(programIcon());
    Russian::applyToApplication(app);
    Look::applyToApplication(app);

    // Declared outside the try block because the catch below shows its message through it.
    QtTakePrompts prompts(nullptr);
    TakeOptions &options = commandLine.options;
    try {
        TakenTest taken = readTakenTest(commandLine.testFile);
        // options refers into commandLine, so the folder filled in here is also the one the window
        // is given.
        if (options.resultsFolder.isEmpty())
            options.resultsFolder = defaultResultsFolder(commandLine.testFile);
        if (!options.preview)
            prepareResultsFolder(options.resultsFolder);
        SystemClock clock;
        TakeWindow window(std::move(taken), options, clock, *QRandomGenerator::system(), prompts);
        window.showAsAsked();
        return app.exec();
    } catch (const AppError &error) {
        // Nothing has been written: a test that cannot be read or a folder that cannot take
        // results stops the program before the first question.
        prompts.showError(withFullStop(error.message()), error.cause());
        return 1;
    }
}
