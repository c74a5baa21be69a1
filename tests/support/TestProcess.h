#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kz {

// The running test again, in a fresh process of the test program: a child forked from a process with threads may only
// call what is safe in a signal handler, so our code never runs in one. It reads what is written to it on its standard
// input, prints to nowhere and reports its errors beside ours. It is killed when this object goes.
class TestProcess {
public:
    // `environment` holds "NAME=value" lines added to ours, by which the test knows its role.
    explicit TestProcess(const std::vector<std::string>& environment);
    ~TestProcess();

    TestProcess(const TestProcess&) = delete;
    TestProcess& operator=(const TestProcess&) = delete;

    void write(const std::string& text) const;
    [[nodiscard]] bool hasEnded();
    void kill();

private:
    pid_t process = -1;
    int input = -1;
    bool ended = false;
};

}  // namespace kz
