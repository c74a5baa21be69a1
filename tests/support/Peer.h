#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kz {

// A server written in Python, from tests/support/peers/, that runs for as long as this object lives.
class Peer {
public:
    // Returns once it listens.
    Peer(const std::string& script, std::vector<std::string> arguments);
    ~Peer();

    [[nodiscard]] const std::string& port() const { return listeningPort; }
    // Waits for the next line that it prints.
    std::string readLine();

private:
    int process = -1;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{nullptr, std::fclose};
    std::string listeningPort;
};

}  // namespace kz
