/*
 * Records the monitor of the sink "speakers" through a parec process. Its output arrives in pieces
 * of any size; `read` turns them into whole samples and notes when each block came, and `heardAt`
 * searches those notes. As the reading is driven by a signal, sound and moments grow only while Qt
 * handles the process's events.
 */
#include "window/VirtualSpeakers.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kz {
namespace {

// Small blocks, so that the moment a sound arrives is known to within a few milliseconds.
constexpr int latencyMilliseconds = 10;
constexpr int startLimitMilliseconds = 30'000;

}  // namespace

VirtualSpeakers::VirtualSpeakers() {
    QObject::connect(&monitor, &QProcess::readyReadStandardOutput, [this] { read(); });
    monitor.start("parec", {"--device=speakers.monitor", "--raw", "--format=float32le", "--channels=1",
                            QString("--rate=%1").arg(rate), QString("--latency-msec=%1").arg(latencyMilliseconds)});
    if (!monitor.waitForStarted(startLimitMilliseconds)) throw std::runtime_error("parec did not start");
}

VirtualSpeakers::~VirtualSpeakers() {
    monitor.kill();
    monitor.waitForFinished();
}

// With blocks that end at 441 and 882, sample 440 belongs to the first and 441 to the second, as
// an end is one past its block's last sample. A sample not heard yet gives the present moment.
VirtualSpeakers::Clock::time_point VirtualSpeakers::heardAt(std::size_t sample) const {
    const auto block = std::ranges::upper_bound(arrivals, sample, {}, &decltype(arrivals)::value_type::first);
    return block == arrivals.end() ? Clock::now() : block->second;
}

void VirtualSpeakers::read() {
    unread += monitor.readAllStandardOutput();
    // A piece may end inside a sample: of 10 bytes, two floats are taken and 2 bytes wait in
    // `unread` for the next piece.
    const std::size_t count = static_cast<std::size_t>(unread.size()) / sizeof(float);
    if (count == 0) return;
    const std::size_t start = heard.size();
    heard.resize(start + count);
    std::memcpy(heard.data() + start, unread.constData(), count * sizeof(float));
    unread.remove(0, static_cast<qsizetype>(count) * static_cast<qsizetype>(sizeof(float)));
    // Empty blocks have returned above, so the ends strictly rise, and the binary search in
    // `heardAt` relies on their order.
    arrivals.emplace_back(heard.size(), Clock::now());
}

}  // namespace kz
