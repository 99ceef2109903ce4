// What the exchange benchmarks compare hueloom-cli's peak memory with, one library alone in
// a process of its own:
//   exchange_alone load FILE.xlsx      liborcus loads the workbook
//   exchange_alone write OUT.xlsx      libxlsxwriter writes the export's cells of a full
//                                      document, without pictures
//   exchange_alone peak PROGRAM ARGS   runs the program and prints its peak resident set
//                                      in MB
// A child's peak counts the pages it shares with its parent when it is forked, and keeps
// that figure through exec: the benchmark, grown large by the others, starts each measured
// program through this small one.
#include "ExchangeBench.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "peak") == 0) {
        const bench::ProcessRun run =
            bench::RunProcess(std::vector<std::string>(argv + 2, argv + argc));
        std::printf("%.1f\n", run.peakMb);
        return run.ok ? run.exitCode : 1;
    }
    if (argc != 3)
        return 2;
    if (std::strcmp(argv[1], "load") == 0)
        return bench::OrcusLoadAlone(argv[2]) ? 0 : 1;
    if (std::strcmp(argv[1], "write") == 0)
        return bench::XlsxWriteAlone(argv[2],
                                     bench::ExportCellsWithoutPictures(bench::ExportDocument(1)))
                   ? 0
                   : 1;
    return 2;
}
