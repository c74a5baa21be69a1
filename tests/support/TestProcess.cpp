/*
 * Starts the current test a second time by spawning this program's own executable with a filter
 * that names that test alone, and keeps the write end of a pipe to its standard input. After the
 * constructor, write feeds the child, while hasEnded and kill collect it. Both share `ended`,
 * which, once set, keeps the process ID from being waited for or signalled again.
 */
#include "support/TestProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace kz {

TestProcess::TestProcess(const std::vector<std::string>& environment) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + '.' + test.name();
    std::vector<char*> arguments{program.data(), filter.data(), nullptr};

    // The given lines go before the inherited ones, since getenv commonly returns the first match
    // for a name that is there twice.
    std::vector<std::string> lines = environment;
    for (char** line = environ; *line; ++line) lines.emplace_back(*line);
    std::vector<char*> variables;
    // These pointers reach into the strings of `lines`, which must not grow or change from here
    // until the spawn.
    for (std::string& line : lines) variables.push_back(line.data());
    variables.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps the child from inheriting the write end, which would stop it from ever
    // seeing the end of its input. The copy made on its standard input does not carry the flag and
    // stays open.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::system_category(), "pipe");
    input = ends[1];
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = ::posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (failure != 0) {
        ::close(input);
        throw std::system_error(failure, std::system_category(), "Cannot start the test again");
    }
}

TestProcess::~TestProcess() {
    kill();
    ::close(input);
}

void TestProcess::write(const std::string& text) const {
    if (::write(input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::system_error(errno, std::system_category(), "write");
}

bool TestProcess::hasEnded() {
    // With WNOHANG, waitpid gives 0 while the child still runs, and its ID once it has ended and
    // been collected.
    ended = ended || ::waitpid(process, nullptr, WNOHANG) == process;
    return ended;
}

void TestProcess::kill() {
    // Marks the child as ended before signalling it, so the destructor does nothing more after an
    // explicit kill or a hasEnded that returned true.
    if (std::exchange(ended, true)) return;
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
}

}  // namespace kz

namespace kz {
namespace {

// A death test's child, too, is the test program run again rather than a fork of this one.
class ThreadsafeDeathTests : public testing::Environment {
public:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

[[maybe_unused]] const testing::Environment* const deathTests =
    testing::AddGlobalTestEnvironment(new ThreadsafeDeathTests);  // NOLINT(cppcoreguidelines-owning-memory)

}  // namespace
}  // namespace kz
