#pragma once

// The main of a benchmark program that needs a Qt application: the core one (processes,
// paths) or, for the programs that paint, QGuiApplication.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

template <typename Application = QCoreApplication>
inline int RunBenchmarksWithQt(int argc, char** argv) {
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
