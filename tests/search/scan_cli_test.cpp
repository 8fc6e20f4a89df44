// Runs the vandrel-scan binary the build produced.
#include "search/file_search.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vandrel {
namespace {

using namespace std::chrono_literals;
using testing::Clock;
using testing::TempTree;

struct Run {
    int exitCode = -1;
    std::string out;
    std::string err;
};

Run scan(const std::vector<std::string>& args)
{
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        std::vector<char*> argv{const_cast<char*>(VANDREL_SCAN_BINARY)};
        for (const auto& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(VANDREL_SCAN_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Run run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0 && ::poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const auto got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            } else {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            }
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ScanCli, BadArgumentsGiveOneUsageLineAndStatusTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"photos"},
        {"pictures", "/tmp"},
        {"--now", "soon", "photos", "/tmp"},
        {"--now", "12x", "photos", "/tmp"},
        {"--now"},
        {"--verbose", "photos", "/tmp"},
        {"--readers", "-1", "photos", "/tmp"},
        {"--readers", "two", "photos", "/tmp"},
        {"--readers"},
    };
    for (const auto& args : cases) {
        const auto run = scan(args);
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err.rfind("usage: vandrel-scan ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
}

// Lines of `text` that start with `prefix`.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(ScanCli, HelpGoesToStandardOutputWithOneLinePerCategory)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-0", "--help"}, {"--help", "photos", "/nonexistent"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto run = scan(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("usage: vandrel-scan ", 0), 0u) << run.out;

        std::set<std::string> descriptions;
        for (int i = 0; i <= static_cast<int>(Category::BigArchives); ++i) {
            const auto& rule = ruleFor(static_cast<Category>(i));
            const auto lines = linesStartingWith(run.out, "  " + std::string(rule.name) + " ");
            ASSERT_EQ(lines.size(), 1u) << rule.name << " in\n" << run.out;
            for (const std::string_view extension : rule.extensions) {
                EXPECT_NE(lines[0].find(extension), std::string::npos) << lines[0];
            }
            // What follows the name tells the categories apart (videos from big videos).
            descriptions.insert(
                lines[0].substr(lines[0].find_first_not_of(' ', rule.name.size() + 2)));
        }
        EXPECT_EQ(descriptions.size(), static_cast<std::size_t>(Category::BigArchives) + 1);
        // The figures are the rules' own, in the units people read.
        EXPECT_NE(linesStartingWith(run.out, "  documents ").at(0).find("at least 180 days"),
                  std::string::npos);
        EXPECT_NE(linesStartingWith(run.out, "  big-videos ").at(0).find("larger than 200 MB"),
                  std::string::npos);
    }
}

TEST(ScanCli, NowFixesTheAgeBoundary)
{
    TempTree tree;
    const auto now = Clock::time_point(1'893'456'000s);
    const auto file = tree.file("r/edge.pdf", now - std::chrono::hours(24 * 180));

    const auto atBoundary = scan({"--now", "1893456000", "documents", (tree / "r").string()});
    const auto secondEarlier = scan({"--now", "1893455999", "documents", (tree / "r").string()});

    EXPECT_EQ(atBoundary.exitCode, 0);
    EXPECT_EQ(atBoundary.out, file.native() + "\n");
    EXPECT_EQ(secondEarlier.exitCode, 0);
    EXPECT_EQ(secondEarlier.out, "");
}

TEST(ScanCli, PrintsTheSearchResultAsRawBytesAndWarnsAboutSkippedFolders)
{
    TempTree tree;
    const auto old = Clock::time_point(1'000'000'000s);
    tree.file("r/line\nbreak.jpg", old);
    tree.file("r/raw\xff.jpg", old);
    tree.file("r/sub/c.png", old);
    const auto missing = (tree / "missing").string();

    const auto plain = scan({"--stats", "photos", (tree / "r").string(), missing});

    // Every reader setting prints the same records in the same (listing) order.
    std::string first;
    for (const std::vector<std::string>& readers :
         {std::vector<std::string>{}, {"--readers", "0"}, {"--readers", "3", "--from-start"}}) {
        auto args = readers;
        args.insert(args.end(), {"-0", "photos", (tree / "r").string(), missing});
        const auto nul = scan(args);
        EXPECT_EQ(nul.exitCode, 0);
        if (first.empty()) {
            first = nul.out;
        }
        EXPECT_EQ(nul.out, first) << ::testing::PrintToString(readers);
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), '\0');
    std::multiset<std::string> records;
    for (std::size_t start = 0, end; (end = first.find('\0', start)) != std::string::npos;
         start = end + 1) {
        records.insert(first.substr(start, end - start));
    }
    EXPECT_EQ(records, (std::multiset<std::string>{(tree / "r/line\nbreak.jpg").native(),
                                                   (tree / "r/raw\xff.jpg").native(),
                                                   (tree / "r/sub/c.png").native()}));
    std::string expected = first;
    std::replace(expected.begin(), expected.end(), '\0', '\n');
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, expected);
    EXPECT_NE(plain.err.find("warning: cannot list " + missing), std::string::npos) << plain.err;
    for (const auto* label :
         {"folders: 2\n", "entries: 4\n", "statted: 3\n", "skipped: 1\n", "elapsed: "}) {
        EXPECT_NE(plain.err.find(label), std::string::npos) << label << " in " << plain.err;
    }
}

} // namespace
} // namespace vandrel
