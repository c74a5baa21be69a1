#pragma once

#include <map>
#include <span>

#include "runtime/io/UrlRequest.h"

namespace kz {

// A file at any address, fetched in ranges around the place where it is being read. An address that gives no ranges, as
// those on this machine, is fetched whole.
class StreamedFile : public Owner {
public:
    explicit StreamedFile(std::string url) : url(std::move(url)) {}

    // Never waits. Returns how much it gave: 0 at the end, and less when that part has yet to be fetched.
    int read(std::int64_t offset, std::span<std::uint8_t> buffer);
    // Fetches what follows the last read, and lets go of what is far from it.
    void prefetch();

    // Whether a read found nothing, and its part has still not come.
    [[nodiscard]] bool isAwaited() const { return awaited.has_value(); }
    // Why the awaited part will not come; empty while it may.
    [[nodiscard]] const std::string& failure() const { return problem; }

private:
    void fetch(std::int64_t start);
    void receive(std::int64_t start, HttpResponse response);

    std::string url;
    std::optional<Bytes> whole;
    // By the offset of their first byte. One that is short, or empty, is the end of the file.
    std::map<std::int64_t, Bytes> chunks;
    std::int64_t lastRead = 0;
    std::optional<std::int64_t> awaited;
    std::optional<std::int64_t> fetching;
    bool prefetchFailed = false;
    std::string problem;
};

}  // namespace kz
