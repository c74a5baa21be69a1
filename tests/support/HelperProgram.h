#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kz {

// One of the small programs that tests start afresh, from the folder of the test program: a child forked from the
// test program, which has threads, could only call what is safe in a signal handler. It reads what is written to it on
// its standard input, prints to nowhere and reports its errors beside ours. It is killed when this object goes.
class HelperProgram {
public:
    // The program's name, then its arguments.
    explicit HelperProgram(const std::vector<std::string>& command);
    ~HelperProgram();

    HelperProgram(const HelperProgram&) = delete;
    HelperProgram& operator=(const HelperProgram&) = delete;

    void write(const std::string& text) const;
    [[nodiscard]] bool hasEnded();
    void kill();

private:
    pid_t process = -1;
    int input = -1;
    bool ended = false;
};

}  // namespace kz
