#include "WatchedProgram.h"

#include <QProcess>
#include <QTimer>

namespace hueloom {

void StartWatchedProgram(const QString& program, const QStringList& arguments, QObject* receiver,
                         std::function<void()> failed, int watchMs) {
    // No parent: deleting a QProcess ends its program, so the object goes only when the
    // program has ended (a browser may run on after the window has closed).
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             process->deleteLater();
                     });

    // The watch runs while its timer does: it ends with the time, with the one report, or
    // with the receiver, and with it every report it could still make.
    auto* watch = new QTimer(receiver);
    watch->setSingleShot(true);
    QObject::connect(watch, &QTimer::timeout, watch, &QObject::deleteLater);
    auto report = [watch, failed = std::move(failed)] {
        if (!watch->isActive())
            return;
        watch->stop();
        watch->deleteLater();
        failed();
    };
    // Queued, so that a start that fails at once is reported after the command that made it.
    QObject::connect(
        process, &QProcess::errorOccurred, watch,
        [report](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                report();
        },
        Qt::QueuedConnection);
    QObject::connect(
        process, &QProcess::finished, watch,
        [report](int exitCode, QProcess::ExitStatus status) {
            if (status == QProcess::CrashExit || exitCode != 0)
                report();
        },
        Qt::QueuedConnection);
    watch->start(watchMs);
    process->start();
}

} // namespace hueloom
