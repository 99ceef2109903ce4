#pragma once

// Runs the real hueloom-cli binary as a user's shell would.
#include <QProcess>
#include <QStringList>

struct CliRun {
    bool finished = false;
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
};

inline CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(HUELOOM_CLI_PATH), args);
    CliRun run;
    if (!process.waitForStarted(10000))
        return run;
    process.closeWriteChannel();
    run.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.exitCode = process.exitCode();
    return run;
}
