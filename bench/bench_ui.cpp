// What users wait for in the main window: the start until the window is shown, beside a
// bare Qt main window started in the same run; rebuilding both entry lists of a full
// document, beside building their 64000 lines alone; opening the value list's popup right
// after its lines were set; opening a full document until its last entry is shown, beside
// the list rebuild alone; a backup tick, beside a raw write of the same bytes; and the
// spreadsheet export of a full document until the window answers again, beside
// hueloom-cli export of the same document.
// The programs run on Qt's offscreen platform unless QT_QPA_PLATFORM names another (xcb on
// an X server, to see what the system clipboard costs).
#include "AppWindows.h"
#include "BenchSupport.h"
#include "DataFile.h"
#include "QtDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>

#include <sys/resource.h>

namespace {

using namespace hueloom;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void FillDocument(RecordList& list) {
    list.SetRecordCount(RecordCapacity);
    for (int n = 1; n <= RecordCapacity; ++n) {
        ColorRecord& r = list[n];
        r.ItemText = QStringLiteral("夕焼けの空 %1").arg(n);
        // A valid entry of every system, so that showing one asks nothing.
        static const ValueTexts values[] = {{"41.24", "21.26", "1.93"},
                                            {".3127", ".329", "50"},
                                            {"50", "20", "-30"},
                                            {"5R", "4", "14"},
                                            {"255", "128", "0"}};
        r.System = std::int16_t(n % 5 + 1);
        r.Value1 = values[r.System - 1][0];
        r.Value2 = values[r.System - 1][1];
        r.Value3 = values[r.System - 1][2];
    }
}

struct Window {
    QTemporaryDir folder;
    AppState state{folder.path()};
    QtDialogs dialogs;
    AppWindows app{state, dialogs};
    Window() {
        FillDocument(state.records);
        app.mainWindow().show();
    }
};

struct Run {
    double wall = 0, cpu = 0; // seconds
};

// Starts the window program as a user would and waits for it to end, which it does once
// its window is shown.
Run StartWindow(const QString& argument) {
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    const auto start = Clock::now();
    QProcess process;
    process.start(QStringLiteral(START_WINDOW_PATH), {argument});
    process.waitForFinished(-1);
    Run run;
    run.wall = Seconds(Clock::now() - start);
    getrusage(RUSAGE_CHILDREN, &after);
    auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + t.tv_usec / 1e6;
    };
    run.cpu = seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) -
              seconds(before.ru_stime);
    return run;
}

// From the process start to the window shown: the program's main window beside a bare Qt
// main window, both started as processes in turn.
void BM_StartToWindowShown(benchmark::State& state) {
    QTemporaryDir folder; // the settings and backup files are there after the first start
    StartWindow(folder.path());
    Run bare, program;
    for (auto _ : state) {
        const Run b = StartWindow(QStringLiteral("bare"));
        const Run p = StartWindow(folder.path());
        bare.wall += b.wall;
        bare.cpu += b.cpu;
        program.wall += p.wall;
        program.cpu += p.cpu;
        state.SetIterationTime(p.wall);
    }
    const double n = double(state.iterations());
    state.counters["baseline_bare_window_ms"] = 1000 * bare.wall / n;
    state.counters["baseline_bare_window_cpu_ms"] = 1000 * bare.cpu / n;
    state.counters["process_cpu_ms"] = 1000 * program.cpu / n;
    state.counters["ratio"] = program.wall / bare.wall;
    state.counters["cpu_ratio"] = program.cpu / bare.cpu;
    state.counters["target_ratio"] = 1.5;
}
BENCHMARK(BM_StartToWindowShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

void BM_RebuildEntryLists(benchmark::State& state) {
    Window w;
    double rebuild = 0, lines = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        w.app.entryView().RebuildEntryLists(LeadMark::OneBlank, false);
        rebuild += Seconds(Clock::now() - start);

        state.PauseTiming();
        start = Clock::now();
        QStringList values, items;
        values.reserve(RecordCapacity);
        items.reserve(RecordCapacity);
        for (int n = 1; n <= RecordCapacity; ++n) {
            values.append(ValueSummaryLine(n, w.state.records[n], LeadMark::OneBlank));
            items.append(ItemListLine(n, w.state.records[n]));
        }
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(items);
        lines += Seconds(Clock::now() - start);
        state.ResumeTiming();
    }
    state.counters["baseline_lines_ms"] = 1000 * lines / double(state.iterations());
    state.counters["ratio"] = rebuild / lines;
    state.counters["target_ratio"] = 2;
    state.SetLabel("32000 entries");
}
BENCHMARK(BM_RebuildEntryLists)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenValueListPopup(benchmark::State& state) {
    Window w;
    auto* list = w.app.mainWindow().findChild<QComboBox*>(QStringLiteral("Combo1"));
    for (auto _ : state) {
        // The first opening after the lines were set: nothing of an earlier one is kept.
        state.PauseTiming();
        w.app.entryView().RebuildEntryLists(LeadMark::OneBlank, false);
        list->setCurrentIndex(RecordCapacity / 2);
        state.ResumeTiming();
        list->showPopup();
        QCoreApplication::processEvents();
        state.PauseTiming();
        list->hidePopup();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 50;
    state.SetLabel("32000 lines");
}
BENCHMARK(BM_OpenValueListPopup)->Unit(benchmark::kMillisecond)->UseRealTime();

// Answers the open and save dialogs with one file, the range dialog once with `range` and
// then with cancel, and every message with OK, counting the messages.
class ChosenFile : public Dialogs {
public:
    explicit ChosenFile(QString path) : path_(std::move(path)) {}
    std::optional<QString> openFile(QWidget*, const FileRequest&) override { return path_; }
    std::optional<QString> saveFile(QWidget*, const FileRequest&) override { return path_; }
    std::optional<FileChoice> saveFileOfKind(QWidget*, const FileRequest&) override { return {}; }
    std::optional<FontChoice> chooseFont(QWidget*, const FontRequest&) override { return {}; }
    std::unique_ptr<QPrinter> choosePrinter(QWidget*) override { return nullptr; }
    void askRange(QWidget*, const RangeRequest&, TransferRange& asked) override {
        asked.result = range.result;
        asked.column = range.column;
        asked.from = range.from;
        asked.to = range.to;
        range.result = 2;
    }
    // The finished workbook is not opened: the benchmark ends with the window's answer.
    void openInDesktop(QWidget*, const QString&, std::function<void()>) override {}
    void startProgram(QWidget*, const QString&, const QStringList&,
                      std::function<void()>) override {}
    int messages = 0;
    TransferRange range{TransferMode::Export, 2};

protected:
    MessageAnswer showMessage(QWidget*, const QString&, const QString&, MessageButtons) override {
        ++messages;
        return MessageAnswer::Ok;
    }

private:
    QString path_;
};

// Open of a full document in a window just started, until its last entry is shown, beside
// rebuilding both lists of the same 32000 entries in that window.
void BM_OpenToLastEntryShown(benchmark::State& state) {
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("full.hl"));
    {
        RecordList list;
        FillDocument(list);
        WriteDataFile(path, list);
    }
    double open = 0, rebuild = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        AppState appState(folder.path());
        ChosenFile dialogs(path);
        AppWindows app(appState, dialogs);
        app.mainWindow().show();
        QCoreApplication::processEvents();

        auto start = Clock::now();
        app.documentCommands().Open();
        QCoreApplication::processEvents();
        const double opened = Seconds(Clock::now() - start);
        open += opened;
        state.SetIterationTime(opened);
        if (appState.session.CurrentNumber != RecordCapacity || dialogs.messages != 0)
            state.SkipWithError("the last entry is not shown");

        start = Clock::now();
        app.entryView().RebuildEntryLists(LeadMark::OneBlank, false);
        rebuild += Seconds(Clock::now() - start);
    }
    state.counters["baseline_rebuild_ms"] = 1000 * rebuild / double(state.iterations());
    state.counters["ratio"] = open / rebuild;
    state.counters["target_ratio"] = 3;
    state.SetLabel("32000 entries");
}
BENCHMARK(BM_OpenToLastEntryShown)->Unit(benchmark::kMillisecond)->UseManualTime();

// A tick of Timer1 with 32000 entries, beside writing the same bytes through QSaveFile
// (which syncs before it renames, as the backup's writer does).
void BM_BackupTick(benchmark::State& state) {
    Window w;
    auto* timer = w.app.mainWindow().findChild<QTimer*>(QStringLiteral("Timer1"));
    const QString rawPath = w.folder.filePath(QStringLiteral("raw.hl"));
    const QByteArray bytes = EncodeRecords(w.state.records);
    double tick = 0, raw = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        QMetaObject::invokeMethod(timer, "timeout");
        tick += Seconds(Clock::now() - start);

        start = Clock::now();
        QSaveFile plain(rawPath);
        const bool ok = plain.open(QIODevice::WriteOnly) && plain.write(bytes) == bytes.size() &&
                        plain.commit();
        benchmark::DoNotOptimize(ok);
        raw += Seconds(Clock::now() - start);
    }
    if (QFileInfo(w.state.BackupPath()).size() != bytes.size())
        state.SkipWithError("the backup is not the whole list");
    state.counters["raw_qsavefile_ms"] = 1000 * raw / double(state.iterations());
    state.counters["ratio"] = tick / raw;
    state.counters["target_ratio"] = 3;
    state.SetLabel("32000 entries");
}
BENCHMARK(BM_BackupTick)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs the event loop until everything posted before has been handled: the window answers
// input again.
void SettleEvents() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window's export of a full document in 32000 colours (every item, from column 1), from
// the menu command until the window answers again, beside hueloom-cli export of the same
// document into the same kind of workbook. With /1 another program reads every change of
// the system clipboard, as a clipboard manager does; it needs a platform with a system
// clipboard (xcb), not the offscreen one.
void BM_WindowExport(benchmark::State& state) {
    const bool watched = state.range(0) == 1;
    if (watched && QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("a clipboard watcher needs the xcb platform");
        return;
    }
    QTemporaryDir files;
    const QString document = files.filePath(QStringLiteral("full.hl"));
    const QString book = files.filePath(QStringLiteral("window.xlsx"));
    const std::string cliBook = QFile::encodeName(files.filePath("cli.xlsx")).toStdString();
    const RecordList list = bench::ExportDocument(RecordCapacity);
    if (!WriteDataFile(document, list).ok) {
        state.SkipWithError("cannot write the document");
        return;
    }
    const std::vector<std::string> cli = {HUELOOM_CLI_PATH, "export",
                                          QFile::encodeName(document).toStdString(), cliBook};
    QProcess watcher;
    if (watched) {
        watcher.start(QStringLiteral(CLIPBOARD_WATCHER_PATH), {});
        if (!watcher.waitForReadyRead(10000)) {
            state.SkipWithError("the clipboard watcher did not start");
            return;
        }
        watcher.readAll();
    }
    QTemporaryDir folder;
    AppState appState(folder.path());
    ChosenFile dialogs(book);
    AppWindows app(appState, dialogs);
    appState.records = list;
    app.mainWindow().show();
    SettleEvents();
    int changes = 0;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                     [&changes] { ++changes; });

    // Wall time is what a user waits for; the CPU times (this whole process, the command's
    // process) say the same without the load of a shared machine.
    const auto processSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    double window = 0, command = 0, windowCpu = 0, commandCpu = 0;
    for (auto _ : state) {
        changes = 0;
        dialogs.range = {TransferMode::Export, 1, 1, 1, RecordCapacity};
        const int before = dialogs.messages;
        const double cpuStart = processSeconds();
        auto start = Clock::now();
        app.sheetCommands().Export();
        SettleEvents();
        const double exported = Seconds(Clock::now() - start);
        windowCpu += processSeconds() - cpuStart;
        window += exported;
        state.SetIterationTime(exported);
        // The question and the closing message, nothing else.
        if (dialogs.messages - before != 2 || !QFileInfo::exists(book)) {
            state.SkipWithError("the window's export failed");
            return;
        }
        const bench::ProcessRun run = bench::RunProcess(cli);
        if (!run.ok || run.exitCode != 0) {
            state.SkipWithError("hueloom-cli export failed");
            return;
        }
        command += run.wallSeconds;
        commandCpu += run.cpuSeconds;
    }
    const double n = double(state.iterations());
    state.counters["baseline_cli_export_ms"] = 1000 * command / n;
    state.counters["ratio"] = window / command;
    state.counters["target_ratio"] = 1.2;
    state.counters["window_cpu_ms"] = 1000 * windowCpu / n;
    state.counters["baseline_cli_cpu_ms"] = 1000 * commandCpu / n;
    state.counters["cpu_ratio"] = windowCpu / commandCpu;
    state.counters["clipboard_changes"] = changes;
    if (watched) {
        // How long the watcher is still busy with the changes once the export is over; this
        // program goes on answering its requests meanwhile.
        const auto closed = Clock::now();
        QEventLoop loop;
        QObject::connect(&watcher, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        watcher.closeWriteChannel();
        loop.exec();
        state.counters["watcher_busy_after_ms"] =
            1000 * std::max(0.0, Seconds(Clock::now() - closed) - 1);
        state.counters["changes_read_by_watcher"] = watcher.readAll().trimmed().toDouble();
    }
    state.SetLabel(
        QStringLiteral("32000 rows, %1")
            .arg(watched ? QStringLiteral("clipboard watched") : QGuiApplication::platformName())
            .toStdString());
}
BENCHMARK(BM_WindowExport)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
