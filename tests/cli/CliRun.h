#pragma once

// Runs the real hueloom-cli binary as a user's shell would.
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>

struct CliRun {
    bool finished = false;
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
};

// sizeLimit, when not negative, lowers the child's file size limit to that many bytes
// (with SIGXFSZ ignored), so that its writes fail part of the way as on a full disk.
// standardOutput, when given, is the file the child's standard output goes to.
inline CliRun RunCli(const QStringList& args, qint64 sizeLimit = -1,
                     const QString& standardOutput = {}) {
    QProcess process;
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    if (sizeLimit >= 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(sizeLimit);
        process.setChildProcessModifier([limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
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
