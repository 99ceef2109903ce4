#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace hueloom {

// How long a started browser or opener is watched. One that finds nothing to open the page
// with (xdg-open on a desktop without a browser) ends with an error at once; one still
// running by then has shown the page, or is showing it.
inline constexpr int ProgramWatchMs = 5000;

// The desktop's opener of a file in the program for its kind.
inline const QString DesktopOpener = QStringLiteral("xdg-open");

// Starts a program with these arguments, each passed as it is (no shell), and watches it
// for watchMs without blocking: failed runs once, from the event loop, when the program
// cannot be started or ends with an error (a non-zero exit or a crash) before then. One
// still running then is left to run, also after the program's windows have closed; failed
// never runs once receiver is gone.
void StartWatchedProgram(const QString& program, const QStringList& arguments, QObject* receiver,
                         std::function<void()> failed, int watchMs = ProgramWatchMs);

} // namespace hueloom
