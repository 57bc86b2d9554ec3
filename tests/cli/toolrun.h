#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// One run of the real quorvex-tsf: what it printed on each stream and how it ended.
struct ToolRun
{
    int exitCode = -1; // -1 also when it crashed or hung
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(QUORVEX_TSF), args);
    ToolRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
