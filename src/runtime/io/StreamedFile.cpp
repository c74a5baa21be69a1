/*
 * Serves reads from chunks held in memory. A read that misses marks its chunk as awaited and sees
 * that it is fetched; receive() stores the answer and clears the mark, after which the caller's
 * next try succeeds. prefetch() has to be called repeatedly, since one call requests at most one
 * chunk.
 */
#include "runtime/io/StreamedFile.h"

namespace kz {
namespace {

constexpr std::int64_t chunkBytes = std::int64_t{256} * 1024;
// About 10 s and 30 s of a 720p video.
constexpr std::int64_t bytesAhead = 12 * chunkBytes;
// Has to exceed bytesAhead, or prefetch() would drop chunks that it fetched in advance.
constexpr std::int64_t bytesKept = 3 * bytesAhead;
constexpr auto idleTimeout = 10s;

constexpr int partialContent = 206;
constexpr int rangeBeyondEnd = 416;

int copy(BytesView from, std::int64_t offset, std::span<std::uint8_t> buffer) {
    if (offset >= std::ssize(from)) return 0;
    return static_cast<int>(from.copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), offset));
}

}  // namespace

int StreamedFile::read(std::int64_t offset, std::span<std::uint8_t> buffer) {
    if (whole) return copy(*whole, offset, buffer);
    if (awaited) return -1;
    // Offset 300000 lies in the chunk at 262144, 37856 bytes in. A read stops at the end of its
    // chunk, so the caller asks again for the rest.
    lastRead = offset - offset % chunkBytes;
    if (const auto chunk = chunks.find(lastRead); chunk != chunks.end()) {
        return copy(chunk->second, offset - lastRead, buffer);
    }
    awaited = lastRead;
    // A prefetch of this very chunk is left to finish; one of another chunk gives way to it.
    if (fetching != awaited) fetch(lastRead);
    return -1;
}

void StreamedFile::prefetch() {
    if (whole || fetching || awaited || prefetchFailed) return;
    std::erase_if(chunks, [this](const auto& chunk) { return std::abs(chunk.first - lastRead) > bytesKept; });
    for (std::int64_t start = lastRead; start <= lastRead + bytesAhead; start += chunkBytes) {
        const auto chunk = chunks.find(start);
        if (chunk == chunks.end()) return fetch(start);
        if (std::ssize(chunk->second) < chunkBytes) return;
    }
}

void StreamedFile::fetch(std::int64_t start) {
    cancelAll();
    fetching = start;
    const std::string range = "bytes=" + std::to_string(start) + '-' + std::to_string(start + chunkBytes - 1);
    UrlRequest::send(this, {.url = url, .headers = {{"Range", range}}, .idleTimeout = idleTimeout},
                     [this, start](HttpResponse response) { receive(start, std::move(response)); });
}

void StreamedFile::receive(std::int64_t start, HttpResponse response) {
    fetching.reset();
    // What failed ahead of its time gets a second chance when it is needed.
    prefetchFailed = !response.ok() && response.status != rangeBeyondEnd;
    if (prefetchFailed) {
        if (awaited) problem = response.problem();
        return;
    }
    awaited.reset();
    if (response.status == partialContent) {
        chunks[start] = std::move(response.body);
    } else if (response.status == rangeBeyondEnd) {
        // Happens when the file's size is an exact multiple of the chunk size; the empty chunk
        // then marks the end.
        chunks[start] = {};
    } else {
        // Any other success is taken as the full file, whatever range was asked for, so the chunks
        // are no longer needed.
        whole = std::move(response.body);
        chunks.clear();
    }
}

}  // namespace kz
