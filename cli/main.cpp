#include "cli/commandline.h"
#include "cli/commandoutput.h"
#include "cli/commandtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// The tool's every word goes through its own output as "FILE: message"; Qt's diagnostics about
// the machine (a missing runtime folder when run as root) are not the tool's to print.
void dropQtDiagnostics(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(dropQtDiagnostics);
    // The application object is made before the arguments are parsed, so its kind follows the
    // command word alone.
    const Command *command = argc > 1 ? findCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    std::unique_ptr<QCoreApplication> app;
    if (command && command->application == Command::Application::Gui) {
        // Drawing needs no display: without a platform named, the tool draws offscreen.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    CommandOutput output(out, err);
    return runCommandLine(QCoreApplication::arguments().mid(1), output);
}
