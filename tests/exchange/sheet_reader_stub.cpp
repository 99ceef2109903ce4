// Stands in for hueloom-cli's reader process in the tests of the program's side: called
// as the reader is (SheetReaderArgument FILE), it does what the file's first line says.
//   crash | abort | loop      ends by a signal, or never
//   flood                     writes well-formed cells without end
//   exit N                    writes the rest of the file as its output and exits with N
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    std::ifstream in(argv[2], std::ios::binary);
    std::string mode;
    std::getline(in, mode);
    if (mode == "crash") {
        // The default action, also where a sanitizer would report the signal and exit.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    if (mode == "abort")
        std::abort();
    if (mode == "loop") {
        for (;;)
            pause();
    }
    if (mode == "flood") {
        for (int row = 1; row <= 32002; ++row)
            for (int column = 1; column <= 16384; ++column)
                std::printf("=%d\t%d\t%s\n", row, column, std::string(1000, 'x').c_str());
        return 0;
    }
    if (mode.rfind("exit ", 0) == 0) {
        std::ostringstream rest;
        rest << in.rdbuf();
        std::cout << rest.str() << std::flush;
        return std::atoi(mode.c_str() + 5);
    }
    return 2;
}
