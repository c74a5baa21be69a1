/*
 * Listens on a loopback port that the system picks, then accepts, reads and handles connections
 * one after another on a single thread. The port is known before that thread starts, so the
 * address can be used as soon as the constructor returns. On destruction, shutting the listening
 * socket down makes a blocked `accept` fail, which ends the loop and lets the thread be joined
 * before the descriptor is closed.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <unistd.h>
#include <span>

#include "runtime/core/Text.h"

namespace kz {
namespace {

bool receiveMore(int connection, Bytes& received) {
    std::array<char, 16384> buffer{};
    const ssize_t count = ::recv(connection, buffer.data(), buffer.size(), 0);
    if (count > 0) received.append(buffer.data(), count);
    return count > 0;
}

// Header names come in lower case.
std::optional<HttpRequest> receive(int connection) {
    Bytes received;
    // A read may stop anywhere in the head, so reading goes on until the blank line; whatever came
    // after it is already the start of the body.
    while (!Text::contains(received, "\r\n\r\n")) {
        if (!receiveMore(connection, received)) return std::nullopt;
    }
    const auto headEnd = received.find("\r\n\r\n");
    const auto lines = Text::split(received.substr(0, headEnd), "\r\n");
    const auto words = Text::split(lines.front(), " ");
    HttpRequest request{.url = words.at(1).substr(1), .method = words.at(0), .body = received.substr(headEnd + 4)};
    for (const std::string& line : std::span(lines).subspan(1)) {
        request.headers[Text::lower(line.substr(0, line.find(':')))] = Text::trimmed(line.substr(line.find(':') + 1));
    }
    // The leading zero lets a missing header count as no body: an empty value parses as "0", while
    // "12" becomes "012", still 12 in base ten.
    while (request.body.size() < std::stoul('0' + request.headers["content-length"])) {
        if (!receiveMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener, generic, size) != 0 || ::listen(listener, 16) != 0 ||
        ::getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "No loopback socket");
    }
    // The address was bound with port 0, which asks for a free one; `getsockname` has just written
    // the real one back, in network byte order.
    port = ntohs(address.sin_port);
    thread = std::thread([this, handler = std::move(handler)] { serve(handler); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener, SHUT_RDWR);
    thread.join();
    ::close(listener);
}

void LoopbackServer::serve(const Handler& handler) const {
    std::vector<int> silent;
    for (int connection = 0; (connection = ::accept(listener, nullptr, nullptr)) >= 0;) {
        bool answered = false;
        const Send send = [&](BytesView bytes) {
            answered = true;
            ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        };
        if (const auto request = receive(connection)) handler(*request, send);
        // A connection that got no answer, even one whose request was cut short, is held until the
        // server stops, so its client sees silence instead of a close.
        answered ? void(::close(connection)) : silent.push_back(connection);
    }
    for (const int connection : silent) ::close(connection);
}

LoopbackServer::Handler LoopbackServer::serving(std::shared_ptr<Http> service) {
    return [service = std::move(service)](const HttpRequest& request, const Send& send) {
        // Refers to `send` without copying it, so the service has to reply before this handler
        // returns.
        const auto reply = [&send](const HttpResponse& response) { send(answer(response.status, response.body)); };
        const Http::Transfer transfer = service->send(request, {.moved = [] {}, .done = reply});
    };
}

Bytes LoopbackServer::answer(int status, BytesView body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Status\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + Bytes(body);
}

}  // namespace kz
