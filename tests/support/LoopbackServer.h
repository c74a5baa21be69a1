#pragma once

#include <atomic>
#include <thread>

#include "platform/Http.h"

namespace kz {

// A web server on a real loopback socket, whose answers a test writes byte by byte. It takes one request at a time.
class LoopbackServer {
public:
    using Send = std::function<void(BytesView bytes)>;
    // Runs on the server's thread; the request's url is its path without the first slash. The connection closes when
    // it returns, unless nothing was sent: then it stays open and silent.
    using Handler = std::function<void(const HttpRequest& request, const Send& send)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    // A handler that passes requests to a service that answers at once.
    static Handler serving(std::shared_ptr<Http> service);
    static Bytes answer(int status, BytesView body);

    // Ends in "/".
    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + '/'; }

private:
    void serve(const Handler& handler) const;

    int listener = -1;
    int port = 0;
    std::thread thread;
};

}  // namespace kz
