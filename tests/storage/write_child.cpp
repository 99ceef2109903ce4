// Child process of the storage tests: writes one file through the storage writers under
// the limits the test gives it (a small file size limit, SIGXFSZ ignored), or keeps a write
// open until it is killed. Prints "ok" or "failed: REASON" and exits with 0 or 1.
//   write_child document PATH N     N entries through the document writer
//   write_child backup PATH N       N entries through the backup writer
//   write_child settings PATH       a settings record
//   write_child hold PATH           starts a settings-like write and waits, printing "holding"
//   write_child loop PATH N         prints "ready", then saves N entries through the document
//                                   writer again and again, printing "saved" after each,
//                                   until it is killed
#include "AtomicWrite.h"
#include "DataFile.h"
#include "Records.h"
#include "SettingsFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace hueloom;
using namespace hueloom::test;

namespace {

RecordList Entries(int count) {
    std::vector<ColorRecord> entries;
    for (int n = 1; n <= count; ++n) {
        entries.push_back(StoredEntry(QStringLiteral("entry %1 夕焼け").arg(n), SystemXYZ,
                                      QStringLiteral("41.24"), QStringLiteral("21.26"),
                                      QStringLiteral("1.93"), QStringLiteral("FF8000"), 0, 0, 0));
    }
    return ListOf(entries);
}

SettingsRecord Settings() {
    SettingsRecord r;
    r.DisplayGamma = 1.8f;
    r.ActiveSystem = SystemLab;
    r.SwatchWidthMm = 25;
    r.SwatchHeightMm = 30;
    r.DefaultFolder = QStringLiteral("/home/user/色見本");
    r.BrowserPath = QStringLiteral("/usr/bin/xdg-open");
    r.HelpFilePath = QStringLiteral("/opt/hueloom/HueloomHelp.htm");
    r.CorrectionMode = CorrectionSame;
    return r;
}

int Report(const WriteResult& result) {
    if (result.ok)
        std::printf("ok\n");
    else
        std::printf("failed: %s\n", result.error.toUtf8().constData());
    return result.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    const int count = argc > 3 ? std::atoi(argv[3]) : 0;
    if (std::strcmp(argv[1], "document") == 0)
        return Report(WriteDataFile(path, Entries(count)));
    if (std::strcmp(argv[1], "backup") == 0)
        return Report(WriteBackupFile(path, Entries(count)));
    if (std::strcmp(argv[1], "settings") == 0)
        return Report(WriteSettingsFile(path, Settings()));
    if (std::strcmp(argv[1], "loop") == 0) {
        const RecordList list = Entries(count);
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;) {
            const WriteResult written = WriteDataFile(path, list);
            if (!written.ok)
                return Report(written);
            std::printf("saved\n");
            std::fflush(stdout);
        }
    }
    if (std::strcmp(argv[1], "hold") == 0) {
        AtomicFile file(path);
        const WriteResult opened = file.open();
        if (!opened.ok || !file.write(QByteArray(100, 'x')).ok)
            return Report(opened.ok ? WriteResult{false, QStringLiteral("write")} : opened);
        std::printf("holding\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    return 2;
}
