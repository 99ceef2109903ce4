// Runs fuzz inputs through LLVMFuzzerTestOneInput without libFuzzer. Each argument is a
// file, or a folder whose files are all run, in name order. With --rss-limit-mb N the
// program fails when its peak resident memory passes N MiB, as libFuzzer's -rss_limit_mb
// does, so that an input that once took gigabytes keeps failing the regression replay if it
// ever does again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

long PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024; // kilobytes on Linux
}

// Whether the input ran within the limit (0: none); false also when it cannot be read.
bool RunFile(const std::filesystem::path& path, long rssLimitMb) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "running %s (%zu bytes)\n", path.c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const long peak = PeakRssMb();
    if (rssLimitMb > 0 && peak > rssLimitMb) {
        std::fprintf(stderr, "%s: peak memory %ld MiB is over the limit of %ld MiB\n",
                     path.c_str(), peak, rssLimitMb);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    long rssLimitMb = 0;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rss-limit-mb") == 0 && i + 1 < argc) {
            rssLimitMb = std::strtol(argv[++i], nullptr, 10);
            continue;
        }
        const std::filesystem::path path(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path, error))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else {
            inputs.push_back(path);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s [--rss-limit-mb N] FILE|FOLDER ...\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (const auto& path : inputs)
        failed += RunFile(path, rssLimitMb) ? 0 : 1;
    std::fprintf(stderr, "%zu inputs run, %d failed, peak memory %ld MiB\n", inputs.size(), failed,
                 PeakRssMb());
    return failed == 0 ? 0 : 1;
}
