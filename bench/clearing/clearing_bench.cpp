// Times what the clearing does with a large selection: reading every size for the estimate and
// removing every listed file, over a fresh folder of small files each round. Prints medians.
//   clearing_bench [files=20000] [rounds=7]
#include "clearing/file_size.h"
#include "clearing/safe_delete.h"
#include "listed_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Round {
    double listMs = 0;
    double sizesMs = 0;
    double removeMs = 0;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<fs::path> makeFiles(const fs::path& folder, int count)
{
    const std::string contents(1024, 'x');
    std::vector<fs::path> paths;
    paths.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        paths.push_back(folder / ("photo-" + std::to_string(i) + ".jpg"));
        std::ofstream(paths.back(), std::ios::binary) << contents;
    }
    return paths;
}

Round runRound(const fs::path& folder, int count)
{
    fs::create_directory(folder);
    const std::vector<fs::path> paths = makeFiles(folder, count);
    Round round;

    auto start = Clock::now();
    std::vector<vandrel::FoundFile> files;
    files.reserve(paths.size());
    for (const auto& path : paths) {
        files.push_back(vandrel::testing::listedNow(path).value());
    }
    round.listMs = millisecondsSince(start);

    start = Clock::now();
    const auto sizes = vandrel::fileSizes(paths);
    round.sizesMs = millisecondsSince(start);
    if (sizes.unmeasured || sizes.sizes.size() != paths.size()) {
        throw std::runtime_error("a size could not be read");
    }

    start = Clock::now();
    const auto results = vandrel::removeListedFiles(files);
    round.removeMs = millisecondsSince(start);
    const bool allRemoved = std::all_of(results.begin(), results.end(), [](const auto& result) {
        return result.outcome == vandrel::RemoveOutcome::Removed;
    });
    if (!allRemoved || !fs::is_empty(folder)) {
        throw std::runtime_error("not every file was removed");
    }
    fs::remove(folder);
    return round;
}

void report(const char* what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("  %-34s median %8.1f ms   (min %.1f, max %.1f)\n", what, values[values.size() / 2],
                values.front(), values.back());
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: %s [files] [rounds]\n", argv[0]);
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / "vandrel-clearing-bench";
    fs::remove_all(folder);

    std::vector<double> list;
    std::vector<double> sizes;
    std::vector<double> remove;
    for (int i = 0; i < rounds; ++i) {
        const Round round = runRound(folder, count);
        list.push_back(round.listMs);
        sizes.push_back(round.sizesMs);
        remove.push_back(round.removeMs);
    }
    std::printf("%d files of 1 KiB in one folder, %d rounds:\n", count, rounds);
    report("listedNow every file (listing):", list);
    report("fileSizes (estimate):", sizes);
    report("removeListedFiles (deletion):", remove);
    return 0;
}
