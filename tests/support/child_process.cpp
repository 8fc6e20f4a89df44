#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vandrel::testing {

namespace {

void writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0) {
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

// Reads until the child closes its end; false when the time runs out first.
bool readUntilClosed(int fd, std::string& text, std::chrono::steady_clock::time_point deadline)
{
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return got == 0;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

std::string dropRootPrivileges()
{
    if (::geteuid() != 0) {
        return {};
    }
    constexpr uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
        ::setresuid(nobody, nobody, nobody) != 0) {
        return "cannot drop root privileges: errno " + std::to_string(errno);
    }
    return {};
}

std::optional<std::string> runInChild(const std::function<std::string()>& work,
                                      std::chrono::milliseconds limit)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        int status = 0;
        try {
            writeAll(channel[1], work());
        } catch (const std::exception&) {
            status = 2;
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    std::string text;
    const bool finished =
        readUntilClosed(channel[0], text, std::chrono::steady_clock::now() + limit);
    ::close(channel[0]);
    if (!finished) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

ChildOutcome runUnprivileged(const std::function<std::string()>& work)
{
    const std::optional<std::string> output = runInChild(
        [&work] {
            const std::string problem = dropRootPrivileges();
            return problem.empty() ? work() : problem;
        },
        std::chrono::seconds(100));
    return {output.has_value(), output.value_or(std::string())};
}

} // namespace vandrel::testing
