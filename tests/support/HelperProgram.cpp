/*
 * Spawns a program and keeps the write end of a pipe that becomes its standard input. `ended`
 * notes that the process has been waited for, whether by `hasEnded` or by `kill`: after that the
 * system may reuse its id, so it must not be signalled or waited for again.
 */
#include "support/HelperProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>

#include "support/Folders.h"

namespace kz {

HelperProgram::HelperProgram(const std::vector<std::string>& command) {
    std::vector<std::string> words = command;
    words.front() = programFolder() / command.front();
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Both ends close when the child starts, but the copy made onto its standard input does not
    // carry the flag. Without it the child would hold a write end itself and never see its input
    // end.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::system_category(), "pipe");
    input = ends[1];
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = ::posix_spawn(&process, words.front().c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    // `posix_spawn` returns its error code rather than setting `errno`.
    if (failure != 0) {
        ::close(input);
        throw std::system_error(failure, std::system_category(), "Cannot start " + words.front());
    }
}

HelperProgram::~HelperProgram() {
    kill();
    ::close(input);
}

void HelperProgram::write(const std::string& text) const {
    if (::write(input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::system_error(errno, std::system_category(), "write");
}

bool HelperProgram::hasEnded() {
    ended = ended || ::waitpid(process, nullptr, WNOHANG) == process;
    return ended;
}

void HelperProgram::kill() {
    if (std::exchange(ended, true)) return;
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
}

}  // namespace kz
