#pragma once

#include <QProcess>
#include <chrono>
#include <vector>

namespace kz {

// Hears what reaches the speakers of the VirtualMicrophone's sound server, as it arrives.
class VirtualSpeakers {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int rate = 44100;

    // Throws if it cannot listen. Sound arrives while the event loop runs.
    VirtualSpeakers();
    ~VirtualSpeakers();

    // Everything heard so far, in one channel.
    [[nodiscard]] const std::vector<float>& sound() const { return heard; }
    // When the sample at that place of `sound` arrived.
    [[nodiscard]] Clock::time_point heardAt(std::size_t sample) const;

private:
    void read();

    QProcess monitor;
    QByteArray unread;
    std::vector<float> heard;
    // The end of each block that arrived, with its moment.
    std::vector<std::pair<std::size_t, Clock::time_point>> arrivals;
};

}  // namespace kz
