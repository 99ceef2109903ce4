/*
 * Starts the workbook reader as a child process under kernel limits and pulls its standard output
 * through a SheetCellReceiver, while watching wall-clock time and resident memory. The child gets
 * data, CPU and core limits and is killed when its parent dies. The parent polls at least every 50
 * ms and kills the child on the deadline, on a protocol break or on excess memory. Afterwards the
 * outcome is turned into a single reason, and the cells are taken from the receiver only when no
 * reason applies.
 */
#include "SheetProcess.h"

#include "SheetCells.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define HUELOOM_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HUELOOM_SANITIZED 1
#endif
#endif

namespace hueloom {

namespace {

// The address sanitizer maps terabytes of shadow memory, which no data limit allows: in such
// a build the memory limit is kept by watching the process's resident size alone, with room
// for the sanitizer's own.
#ifdef HUELOOM_SANITIZED
constexpr bool DataLimit = false;
// For example, the 224 MiB default is watched at 896 MiB.
constexpr qint64 WatchedBytes(qint64 limit) {
    return 4 * limit;
}
#else
constexpr bool DataLimit = true;
// The data limit counts what the process allocates; its resident size also holds the pages
// of its program and libraries.
constexpr qint64 WatchedBytes(qint64 limit) {
    // For example, the 224 MiB default allows 288 MiB resident.
    return limit + (qint64(64) << 20);
}
#endif

constexpr int PollMilliseconds = 50;

// The second field of statm is the resident size in pages. An unreadable file gives 0, which never
// trips the memory check.
qint64 ResidentBytes(qint64 pid) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readLine().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// For example, 8000 ms reads as "8 seconds".
QString TookTooLong(int milliseconds) {
    return QStringLiteral("the reader took too long on this workbook (more than %1 seconds)")
        .arg(milliseconds / 1000.0);
}

QString OutOfMemory(qint64 bytes) {
    return QStringLiteral("the reader ran out of its memory limit (%1 MiB) on this workbook")
        .arg(bytes >> 20);
}

} // namespace

SheetReaderProcess DefaultSheetReaderProcess() {
    SheetReaderProcess process;
    process.program = QCoreApplication::applicationDirPath() + QStringLiteral("/hueloom-cli");
    process.arguments = {SheetReaderArgument};
    return process;
}

OpenedSheet ReadSheetInReaderProcess(const QString& path, const SheetReaderProcess& process) {
    QProcess child;
    child.setProgram(process.program);
    child.setArguments(process.arguments + QStringList{path});
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    const rlim_t memory = rlim_t(process.memoryBytes);
    // Rounds up, so 8000 ms gives a soft CPU limit of 9 s, which raises SIGXCPU, and a hard limit
    // of 10 s.
    const rlim_t seconds = rlim_t(process.milliseconds / 1000 + 1);
    child.setChildProcessModifier([memory, seconds] {
        // Runs between fork and exec: system calls only.
        const rlimit data{memory, memory};
        const rlimit cpu{seconds, seconds + 1};
        const rlimit core{0, 0};
        if (DataLimit)
            setrlimit(RLIMIT_DATA, &data);
        setrlimit(RLIMIT_CPU, &cpu);
        setrlimit(RLIMIT_CORE, &core);
        // The child is killed when the parent dies, so a reader cannot outlive the import.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted(10000)) {
        child.kill();
        child.waitForFinished(5000);
        return {nullptr, QStringLiteral("the reader could not be started (%1: %2)")
                             .arg(process.program, child.errorString())};
    }

    enum class Stopped { No, Time, Memory, Output };
    Stopped stopped = Stopped::No;
    SheetCellReceiver receiver;
    QElapsedTimer clock;
    clock.start();
    const qint64 pid = child.processId();
    // Each pass waits at most 50 ms or the time left, feeds whatever arrived (possibly nothing),
    // and then samples the resident size.
    while (child.state() != QProcess::NotRunning) {
        const qint64 left = process.milliseconds - clock.elapsed();
        if (left <= 0) {
            stopped = Stopped::Time;
            break;
        }
        child.waitForReadyRead(int(std::min<qint64>(left, PollMilliseconds)));
        if (!receiver.feed(child.readAllStandardOutput())) {
            stopped = Stopped::Output;
            break;
        }
        if (ResidentBytes(pid) > WatchedBytes(process.memoryBytes)) {
            stopped = Stopped::Memory;
            break;
        }
    }
    if (stopped != Stopped::No) {
        child.kill();
        child.waitForFinished(5000);
    } else {
        // Output still buffered when the child exited is fed here. Its result is read below
        // through error() and ended().
        receiver.feed(child.readAllStandardOutput());
    }

    QString reason;
    switch (stopped) {
    case Stopped::Time:
        reason = TookTooLong(process.milliseconds);
        break;
    case Stopped::Memory:
        reason = OutOfMemory(process.memoryBytes);
        break;
    case Stopped::Output:
        reason = receiver.error();
        break;
    case Stopped::No:
        if (child.exitStatus() == QProcess::CrashExit) {
            // On a crash, exitCode is read as the signal. SIGXCPU means the CPU limit was hit and
            // is reported as the time limit.
            reason = child.exitCode() == SIGXCPU
                         ? TookTooLong(process.milliseconds)
                         : QStringLiteral("the reader crashed on this workbook (signal %1)")
                               .arg(child.exitCode());
        } else if (child.exitCode() == SheetReaderOutOfMemory) {
            reason = OutOfMemory(process.memoryBytes);
        } else if (!receiver.error().isEmpty()) {
            reason = receiver.error();
        } else if (!receiver.ended() || child.exitCode() != 0) {
            reason = QStringLiteral("the reader ended without handing over the cells (exit "
                                    "code %1)")
                         .arg(child.exitCode());
        }
        break;
    }
    if (!reason.isEmpty())
        return {nullptr, reason};
    return {receiver.take(), {}};
}

} // namespace hueloom
