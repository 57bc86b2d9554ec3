#include "app/commandline.h"
#include "app/programicon.h"
#include "app/programoptions.h"
#include "authoring/authoringrun.h"
#include "ui/Props/recenttests.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/look.h"
#include "ui/common/prompts.h"
#include "ui/common/russian.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[])
{
    // --help and --version answer before the application needs a display; the rest is read
    // once Qt has taken its own options (-platform, -style) out of the list.
    if (const CommandLine early = readCommandLine(systemArguments(argc, argv));
        early.action == CommandLine::Action::PrintAndExit && early.exitCode == 0)
        return printAndExit(early.printed, early.exitCode);

    QApplication app(argc, argv);
    const CommandLine commandLine = readCommandLine(QApplication::arguments().mid(1));
    if (commandLine.action == CommandLine::Action::PrintAndExit)
        return printAndExit(commandLine.printed, commandLine.exitCode);
    // Settings live in ~/.config/quorvex/quorvex.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("quorvex"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvex"));
    QApplication::setWindowIcon(programIcon());
    Russian::applyToApplication(app);
    Look::applyToApplication(app);

    AuthoringRun run;
    QtPrompts prompts;
    TfrmQuestion frmQuestion(run, prompts);
    TfrmProps frmProps(run, prompts, frmQuestion);
    QSettings settings;
    RecentTests recentTests(settings);
    frmProps.setRecentTests(recentTests);
    frmProps.offerEndedRuns();
    frmProps.show();
    // A file named on the command line, as the file manager passes a double-clicked test, opens
    // as a file chosen in the dialog would.
    if (!commandLine.testFile.isEmpty())
        frmProps.openChosenFile(commandLine.testFile);
    // The results window names a flagged question; the editor is modal and runs its own loop.
    if (commandLine.question != 0)
        frmProps.editQuestion(commandLine.question);
    return app.exec();
}
