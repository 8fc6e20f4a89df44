// vandrel-scan: runs one category search without a window, for scripts, benchmarks and checks.
#include "search/file_search.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: vandrel-scan [--now UNIX_SECONDS] [--readers N [--from-start]] [-0] "
    "[--stats] "
    "CATEGORY ROOT [ROOT...]\n";

constexpr const char* kHelpOptions =
    "Lists the files of one category found under the roots, one path a line.\n"
    "\n"
    "  --now UNIX_SECONDS  judge ages against this time instead of the clock\n"
    "  -0                  end each path with a NUL byte instead of a newline\n"
    "  --stats             print walk figures on standard error\n"
    "  --help              print this help\n"
    "\n"
    "Categories:\n";

std::string testDescription(vandrel::StatusTest test)
{
    using vandrel::StatusTest;
    const std::string bigSize = std::to_string(vandrel::kBigSizeMb) + " MB";
    switch (test) {
    case StatusTest::MinAge:
        return "unchanged for at least " + std::to_string(vandrel::kHalfYearDays.count()) + " days";
    case StatusTest::NotInFuture:
        return "of any age";
    case StatusTest::MinSize:
        return "of at least " + bigSize;
    case StatusTest::SizeMbAbove:
    case StatusTest::LengthAbove:
        return "larger than " + bigSize;
    }
    return "";
}

// One line per category, read from the search's own rules so the help cannot drift from them.
void printHelp()
{
    std::fputs(kUsage, stdout);
    std::fputs(kHelpOptions, stdout);
    for (int i = 0; i <= static_cast<int>(vandrel::Category::BigArchives); ++i) {
        const auto& rule = vandrel::ruleFor(static_cast<vandrel::Category>(i));
        std::string extensions;
        const std::size_t count = rule.extensions.size();
        for (std::size_t e = 0; e < count; ++e) {
            extensions += e == 0 ? "" : (e + 1 == count ? " or " : ", ");
            extensions += rule.extensions[e].starts_with('.') ? "" : ".";
            extensions += rule.extensions[e];
        }
        const bool anyCase = rule.extensionRule == vandrel::ExtensionRule::LowerPathSuffix;
        std::printf("  %-14s %s files%s %s\n", std::string(rule.name).c_str(), extensions.c_str(),
                    anyCase ? " (any case)" : "", testDescription(rule.test).c_str());
    }
}

struct Options {
    std::optional<std::int64_t> nowSeconds;
    bool nulTerminated = false;
    bool stats = false;
    vandrel::ReadAhead readAhead;
    vandrel::Category category = vandrel::Category::Photos;
    std::vector<std::filesystem::path> roots;
};

std::optional<std::int64_t> parseInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// --help among the options, before the category.
bool asksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc && argv[i][0] == '-'; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            return true;
        }
    }
    return false;
}

std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--now" && i + 1 < argc) {
            options.nowSeconds = parseInteger(argv[++i]);
            if (!options.nowSeconds) {
                return std::nullopt;
            }
        } else if (arg == "--readers" && i + 1 < argc) {
            const auto readers = parseInteger(argv[++i]);
            if (!readers || *readers < 0 || *readers > 256) {
                return std::nullopt;
            }
            options.readAhead.readers = static_cast<unsigned>(*readers);
        } else if (arg == "--from-start") {
            options.readAhead.fromStart = true;
        } else if (arg == "-0") {
            options.nulTerminated = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else {
            return std::nullopt;
        }
    }
    if (argc - i < 2) {
        return std::nullopt;
    }
    const auto category = vandrel::categoryFromName(argv[i]);
    if (!category) {
        return std::nullopt;
    }
    options.category = *category;
    options.roots.assign(argv + i + 1, argv + argc);
    return options;
}

void printStats(const vandrel::SearchStats& stats)
{
    using std::chrono::duration;
    std::fprintf(stderr,
                 "folders: %llu\nentries: %llu\nstatted: %llu\nskipped: %zu\nloops: %llu\n"
                 "elapsed: %.3f ms\n",
                 static_cast<unsigned long long>(stats.folders),
                 static_cast<unsigned long long>(stats.entries),
                 static_cast<unsigned long long>(stats.statted), stats.skipped.size(),
                 static_cast<unsigned long long>(stats.loops),
                 duration<double, std::milli>(stats.elapsed).count());
}

// Paths are written as their bytes on POSIX; Windows paths are written as UTF-8.
std::string bytesOf(const std::filesystem::path& path)
{
#ifdef _WIN32
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.native();
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (asksForHelp(argc, argv)) {
        printHelp();
        return 0;
    }
    const auto options = parse(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const auto now =
        options->nowSeconds
            ? std::chrono::system_clock::time_point(std::chrono::seconds(*options->nowSeconds))
            : std::chrono::system_clock::now();
    const auto result =
        vandrel::searchFiles(options->category, options->roots, now, nullptr, options->readAhead);

    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    const char terminator = options->nulTerminated ? '\0' : '\n';
    for (const auto& file : result.files) {
        const auto text = bytesOf(file.path);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc(terminator, stdout);
    }
    std::fflush(stdout);

    for (const auto& skipped : result.stats.skipped) {
        std::fprintf(stderr, "vandrel-scan: warning: cannot list %s: %s\n",
                     bytesOf(skipped.path).c_str(), skipped.error.message().c_str());
    }
    if (options->stats) {
        printStats(result.stats);
    }
    return 0;
}
