#include "Programs.h"

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace hueloom::test {

ProgramRun RunProgram(const QString& program, const QStringList& args, qint64 sizeLimit,
                      const QString& standardOutput) {
    QProcess process;
    if (sizeLimit >= 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(sizeLimit);
        process.setChildProcessModifier([limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    process.start(program, args);
    ProgramRun run;
    if (!process.waitForStarted(10000))
        return run;
    process.closeWriteChannel();
    run.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.exitCode = process.exitCode();
    return run;
}

ProgramRun RunCli(const QStringList& args, qint64 sizeLimit, const QString& standardOutput) {
    return RunProgram(QStringLiteral(HUELOOM_CLI_PATH), args, sizeLimit, standardOutput);
}

} // namespace hueloom::test
