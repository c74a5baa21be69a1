/*
 * Runs a Python script as a child process and reads its standard output through a pipe, a line at
 * a time. The constructor blocks on the first line and takes it as the port, so the script must
 * print that before anything else.
 */
#include "support/Peer.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>

#include <csignal>

#include "support/Folders.h"

namespace kz {

Peer::Peer(const std::string& script, std::vector<std::string> arguments) {
    // The system's Python, which is the one that has the packaged modules.
    arguments.insert(arguments.begin(), {"/usr/bin/python3", "-Bu", sourceFolder() / "tests/support/peers" / script});
    // Built before the fork, as allocating memory in the child of a program with threads could
    // deadlock.
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0 || (process = ::fork()) < 0)
        throw std::runtime_error("Cannot start " + script);
    if (process == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(ends[1], STDOUT_FILENO);
        ::execv(words.front(), words.data());
        ::_exit(1);
    }
    ::close(ends[1]);
    output.reset(::fdopen(ends[0], "r"));
    listeningPort = readLine();
}

Peer::~Peer() {
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
}

std::string Peer::readLine() {
    std::string line;
    for (int byte = 0; (byte = std::fgetc(output.get())) != '\n'; line += static_cast<char>(byte)) {
        // Reached when the pipe's last write end has closed; an unfinished line is dropped.
        if (byte == EOF) throw std::runtime_error("The peer has ended");
    }
    return line;
}

}  // namespace kz
