#pragma once

// The main of a benchmark program that needs a Qt core application (processes, paths).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

inline int RunBenchmarksWithQt(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
