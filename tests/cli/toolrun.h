#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// One run of a real program of the project: what it printed on each stream and how it ended.
struct ToolRun
{
    int exitCode = -1; // -1 also when it crashed or hung
    QByteArray out;
    QByteArray err;
};

inline ToolRun
runProgram(const QString &program, const QStringList &args,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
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

#ifdef QUORVEX_TSF
inline ToolRun runTool(const QStringList &args)
{
    return runProgram(QStringLiteral(QUORVEX_TSF), args);
}
#endif
