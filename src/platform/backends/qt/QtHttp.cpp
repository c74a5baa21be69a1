/*
 * Sends HTTP requests from a network thread of its own: https through Qt's client, plain http
 * through a small client written here. QtHttp starts the thread at the first request and queues
 * calls to the Worker living there, which keeps the running transfers by id and follows plain
 * redirections itself. Listeners are called on that thread. A transfer that ends hands its
 * listener one HttpResponse, with either a status and body or the reason for the failure.
 */
#include "platform/backends/qt/QtHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QThread>
#include <charconv>
#include <mutex>

namespace kz {
namespace {

// Far above any theme file. It stops a broken server from filling the memory.
constexpr qint64 largestAnswerBytes = qint64{256} << 20;

// Tells an answer with an error status from a failed transfer. A 404 sets an error too, but one of
// the content, so it is returned with its status and body. A 200 with an error did not arrive
// properly and becomes a failure, as does a reply without a status.
HttpResponse responseOf(QNetworkReply& reply) {
    // Errors below this one are of the connection; the others only restate the status.
    const bool broken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool succeededInNameOnly = reply.error() != QNetworkReply::NoError && status < 300;
    if (broken || succeededInNameOnly || status == 0) {
        // The library's message may quote the address, and an address may carry credentials.
        return {.failure = reply.errorString().replace(reply.url().toString(), reply.url().host()).toStdString()};
    }
    return {.status = status, .body = reply.readAll().toStdString()};
}

// Beyond this, a server's head is taken for garbage.
constexpr qsizetype largestHeadBytes = qsizetype{64} << 10;
// Counts the plain requests that may follow the first, so one transfer makes at most 11 of them;
// Qt counts its own for https.
constexpr int mostRedirections = 10;
// Stands in for a port left out of the address, both when connecting and when comparing sites, so
// that an explicit 80 and none are the same.
constexpr quint16 plainPort = 80;

// The other 3xx codes, such as 304, are handed to the listener as they are.
bool isRedirection(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One plain HTTP/1.1 request on a connection of its own, and its answer, whose end it checks: the whole length, the
// last chunk, or the close where the answer has neither. Qt's own client has taken an answer that broke off in a
// chunk for a complete one, when the answer came before it had noted the request as sent.
class PlainExchange : public QObject {
public:
    // Called once, with a complete answer or a failure.
    using Done = std::function<void(HttpResponse, const QByteArray& location)>;

    PlainExchange(QObject* parent, std::function<void()> moved, Done done)
        : QObject(parent), moved(std::move(moved)), done(std::move(done)) {}

    // Only connects the signals and begins to connect; the request is written once the connection
    // stands, and the answer is parsed as it arrives.
    void start(const QUrl& url, const HttpRequest& request) {
        connect(&socket, &QTcpSocket::connected, this, [this, url, request] { socket.write(head(url, request)); });
        connect(&socket, &QTcpSocket::bytesWritten, this, [this] { this->moved(); });
        connect(&socket, &QTcpSocket::readyRead, this, &PlainExchange::read);
        connect(&socket, &QTcpSocket::disconnected, this, &PlainExchange::closed);
        connect(&socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            // With "Connection: close" the server's closing is the expected end, so closed()
            // judges whether the answer was whole.
            if (error == QAbstractSocket::RemoteHostClosedError) return closed();
            fail(socket.errorString().toStdString());
        });
        socket.connectToHost(url.host(), static_cast<quint16>(url.port(plainPort)));
    }

    // The listener still hears of it, as a failure, unless the exchange has already ended.
    void abandon() { fail("Operation canceled"); }

private:
    // Where the parser stands in the answer. With chunks it goes round chunkSize, chunkData and
    // chunkEnd until a size of 0 leads to trailers.
    enum class Part { status, headers, body, chunkSize, chunkData, chunkEnd, trailers, done };

    static QByteArray head(const QUrl& url, const HttpRequest& request) {
        QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
        if (target.isEmpty()) target = "/";
        if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
        QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
        // QUrl gives an IPv6 address without its brackets, but the Host header needs them to tell
        // its colons from the port's.
        if (host.contains(':')) host = '[' + host + ']';
        if (url.port() != -1) host += ':' + QByteArray::number(url.port());
        QByteArray text = QByteArray::fromStdString(request.method) + ' ' + target + " HTTP/1.1\r\nHost: " + host +
                          "\r\nConnection: close\r\n";
        for (const auto& [name, value] : request.headers) {
            // A line break would let a value add headers of its own.
            if ((name + value).find_first_of("\r\n") != std::string::npos) continue;
            text += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
        }
        // A POST with an empty body still says "Content-Length: 0", so that the server does not
        // wait for one; a GET without a body says nothing.
        if (request.method != "GET" || !request.body.empty()) {
            text += "Content-Length: " + QByteArray::number(static_cast<qulonglong>(request.body.size())) + "\r\n";
        }
        return text + "\r\n" + QByteArray::fromStdString(request.body);
    }

    // Parses as far as the bytes allow. Data may come cut at any place, so what is incomplete
    // stays in `pending` for the next call.
    void read() {
        moved();
        pending += socket.readAll();
        while (part != Part::done && advance()) {
        }
        // Body parts take all the bytes they can, so what is left in `pending` here is an
        // unfinished line, and the head's limit applies to it.
        if (part != Part::done && (pending.size() > largestHeadBytes || body.size() > largestAnswerBytes)) {
            fail("The answer is too large");
        }
    }

    // Takes what it can from `pending`; false when it needs more.
    bool advance() {
        switch (part) {
            case Part::status: return line([this](const QByteArray& text) { readStatus(text); });
            case Part::headers: return line([this](const QByteArray& text) { readHeader(text); });
            case Part::body: return takeBody();
            case Part::chunkSize: return line([this](const QByteArray& text) { readChunkSize(text); });
            case Part::chunkData: return takeChunk();
            case Part::chunkEnd:
                return line([this](const QByteArray& text) {
                    if (!text.isEmpty()) return fail("The answer's chunks are garbled");
                    part = Part::chunkSize;
                });
            case Part::trailers:
                return line([this](const QByteArray& text) {
                    if (text.isEmpty()) complete();
                });
            case Part::done: break;
        }
        return false;
    }

    template <class Use>
    bool line(const Use& use) {
        // A line counts only once its line break is there: "HTTP/1.1 200 OK\r\nCont" yields the
        // status line and leaves "Cont". The line is removed before it is used, so the next part
        // starts right behind it.
        const qsizetype end = pending.indexOf("\r\n");
        if (end < 0) return false;
        const QByteArray text = pending.left(end);
        pending.remove(0, end + 2);
        use(text);
        return true;
    }

    void readStatus(const QByteArray& text) {
        const QList<QByteArray> words = text.split(' ');
        bool number = false;
        // "HTTP/1.1 200 OK" splits into three words, of which the second is the status. Too few
        // words or another protocol leave `number` false.
        status = words.size() >= 2 && words[0].startsWith("HTTP/1.") ? words[1].toInt(&number) : 0;
        if (!number || status < 100 || status > 999) return fail("The server's answer is not HTTP");
        part = Part::headers;
    }

    // Stores one header, or, at the empty line that ends the head, decides how the body's end will
    // be known.
    void readHeader(const QByteArray& text) {
        if (!text.isEmpty()) {
            const qsizetype colon = text.indexOf(':');
            if (colon <= 0) return fail("The server's answer is not HTTP");
            // Names are kept in lower case, as servers may write them in any. Of two headers with
            // one name, the last counts.
            headers[text.left(colon).trimmed().toLower()] = text.mid(colon + 1).trimmed();
            return;
        }
        // An interim answer, such as 100 Continue, comes before the real one.
        if (status < 200) {
            headers.clear();
            part = Part::status;
            return;
        }
        // These have no body by definition, whatever their headers say; waiting for one could last
        // until the server closes.
        if (status == 204 || status == 304) return complete();
        // Asked before the length, since chunks take precedence in HTTP when an answer names both.
        if (header("transfer-encoding").toLower().contains("chunked")) {
            part = Part::chunkSize;
        } else if (headers.contains("content-length")) {
            const QByteArray& length = headers["content-length"];
            const auto [end, problem] = std::from_chars(length.data(), length.data() + length.size(), bodyLength);
            // The number must fill the whole value: "12x" stops early, a number too large sets
            // `problem`, and from_chars also accepts a minus sign.
            if (problem != std::errc() || end != length.data() + length.size() || bodyLength < 0) {
                return fail("The answer's length is garbled");
            }
            part = Part::body;
        } else {
            // Without either, the answer ends with the connection.
            bodyLength = -1;
            part = Part::body;
        }
    }

    // Returns false in each case, as no part follows the body. With a length of 10 and two
    // arrivals of 7 bytes, it takes 7, then 3, and completes. A length of 0 completes without
    // further data.
    bool takeBody() {
        if (bodyLength < 0) {
            body += pending;
            pending.clear();
            return false;
        }
        const qsizetype taken = std::min(pending.size(), static_cast<qsizetype>(bodyLength - body.size()));
        body += pending.left(taken);
        pending.remove(0, taken);
        if (body.size() == bodyLength) complete();
        return false;
    }

    void readChunkSize(const QByteArray& text) {
        // Extensions after a semicolon are ignored.
        const qsizetype extension = text.indexOf(';');
        // Sizes are hexadecimal: "1a;name=x" is cut to "1a", which is 26 bytes.
        const QByteArray digits = (extension < 0 ? text : text.left(extension)).trimmed();
        qint64 size = 0;
        const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        if (digits.isEmpty() || problem != std::errc() || end != digits.data() + digits.size() || size < 0) {
            return fail("The answer's chunks are garbled");
        }
        chunkLeft = size;
        part = size == 0 ? Part::trailers : Part::chunkData;
    }

    // A chunk may come in pieces: of 26 bytes with 10 at hand, it takes 10 and waits for 16. Once
    // none are left, the line break that ends the chunk is next.
    bool takeChunk() {
        const qsizetype taken = std::min(pending.size(), static_cast<qsizetype>(chunkLeft));
        body += pending.left(taken);
        pending.remove(0, taken);
        chunkLeft -= taken;
        if (chunkLeft > 0) return false;
        part = Part::chunkEnd;
        return true;
    }

    void closed() {
        if (part == Part::done) return;
        // The last bytes may still be in the socket, and they may complete the answer; both calls
        // below then do nothing.
        read();
        if (part == Part::body && bodyLength < 0) return complete();
        fail("The connection closed before the whole answer came");
    }

    [[nodiscard]] QByteArray header(const QByteArray& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? QByteArray() : found->second;
    }

    // Like fail, does nothing once the exchange has ended, so the first outcome is the one
    // reported.
    void complete() {
        if (part == Part::done) return;
        part = Part::done;
        const QByteArray location = isRedirection(status) ? header("location") : QByteArray();
        end({.status = status, .body = body.toStdString()}, location);
    }

    void fail(const std::string& why) {
        if (part == Part::done) return;
        part = Part::done;
        end({.failure = why}, {});
    }

    // The signals are cut before the abort, which would otherwise call closed() again. Deletion
    // waits for the event loop, because the callers up the stack, and `done` itself, still belong
    // to this object.
    void end(HttpResponse response, const QByteArray& location) {
        socket.disconnect(this);
        socket.abort();
        deleteLater();
        done(std::move(response), location);
    }

    QTcpSocket socket{this};
    std::function<void()> moved;
    Done done;
    Part part = Part::status;
    QByteArray pending;
    int status = 0;
    std::map<QByteArray, QByteArray> headers;
    // Negative when the answer ends with the connection, as opposed to a stated length of 0.
    qint64 bodyLength = -1;
    qint64 chunkLeft = 0;
    QByteArray body;
};

// Lives on the network thread.
class Worker : public QObject {
public:
    explicit Worker(std::string caFile) : caFile(std::move(caFile)) {}

    void start(int id, const HttpRequest& request, const Http::Listener& listener) {
        begin(id, request, listener, mostRedirections);
    }

    // An id that has ended is in neither map, so abandoning it late does nothing.
    void abandon(int id) {
        if (const auto found = replies.find(id); found != replies.end()) found->second->abort();
        if (const auto found = exchanges.find(id); found != exchanges.end()) found->second->abandon();
    }

private:
    // Also entered for each plain redirection, under the same id, so that a transfer which moves
    // from http to https can still be abandoned.
    void begin(int id, const HttpRequest& request, const Http::Listener& listener, int redirectionsLeft) {
        const QUrl url(QString::fromStdString(request.url));
        if (url.scheme() == "http") return beginPlain(id, url, request, listener, redirectionsLeft);
        if (url.scheme() != "https") return listener.done({.failure = "Not a web address"});

        QNetworkReply* reply = submit(prepare(url, request), request);
        replies[id] = reply;
        connect(reply, &QNetworkReply::uploadProgress, this, listener.moved);
        connect(reply, &QNetworkReply::readyRead, this, [reply, listener] {
            listener.moved();
            // Nothing is read before the end, so the bytes available are the whole body so far.
            // The abort leads to `finished`, and the listener gets a failure.
            if (reply->bytesAvailable() > largestAnswerBytes) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, id, reply, listener] {
            // Forgotten before the listener is told, so that the map holds running transfers only.
            replies.erase(id);
            listener.done(responseOf(*reply));
            reply->deleteLater();
        });
    }

    void beginPlain(int id, const QUrl& url, const HttpRequest& request, const Http::Listener& listener,
                    int redirectionsLeft) {
        const auto done = [this, id, url, request, listener, redirectionsLeft](HttpResponse response,
                                                                               const QByteArray& location) {
            // Must come first: a followed redirection puts a new exchange under this id, which a
            // later erase would remove.
            exchanges.erase(id);
            // Empty for whatever is not a redirection, and for one that does not say where to go.
            if (location.isEmpty()) return listener.done(std::move(response));
            const QUrl next = url.resolved(QUrl::fromEncoded(location));
            // Headers carry credentials, which must not follow a redirection to another site.
            const bool sameSite = next.scheme() == url.scheme() && next.host() == url.host() &&
                                  next.port(plainPort) == url.port(plainPort);
            // The listener then gets the redirection itself as its answer, with its status, and
            // may decide what to do.
            if (!request.headers.empty() && !sameSite) return listener.done(std::move(response));
            if (redirectionsLeft == 0) return listener.done({.failure = "Too many redirections"});
            HttpRequest followed = request;
            followed.url = next.toString(QUrl::FullyEncoded).toStdString();
            // As browsers do, a POST answered with 301 or 302 goes on as a GET without its body,
            // and so does any request after a 303. After 307 and 308 the method and body stay.
            if (response.status == 303 || (request.method == "POST" && response.status <= 302)) {
                followed.method = "GET";
                followed.body.clear();
            }
            begin(id, followed, listener, redirectionsLeft - 1);
        };
        auto* exchange = new PlainExchange(this, listener.moved, done);
        exchanges[id] = exchange;
        exchange->start(url, request);
    }

    // Sets the headers, the rule for redirections, which Qt follows by itself here, and the
    // certificates. Those in the file are added to the system's and do not replace them.
    [[nodiscard]] QNetworkRequest prepare(const QUrl& url, const HttpRequest& request) const {
        QNetworkRequest prepared(url);
        for (const auto& [name, value] : request.headers) prepared.setRawHeader(name.c_str(), value.c_str());
        // Headers carry credentials, which must not follow a redirection to another site.
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              request.headers.empty() ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                      : QNetworkRequest::SameOriginRedirectPolicy);
        if (url.scheme() == "https" && !caFile.empty()) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(QString::fromStdString(caFile));
            prepared.setSslConfiguration(tls);
        }
        return prepared;
    }

    QNetworkReply* submit(const QNetworkRequest& prepared, const HttpRequest& request) {
        // Made at the first request and not with the Worker, which is constructed on the caller's
        // thread; Qt wants the manager to be made and used on one thread.
        if (!network) network = new QNetworkAccessManager(this);
        if (request.method == "POST") return network->post(prepared, QByteArray::fromStdString(request.body));
        return network->get(prepared);
    }

    std::string caFile;
    // Both are owned through Qt's parents.
    QNetworkAccessManager* network = nullptr;
    std::map<int, QNetworkReply*> replies;
    std::map<int, PlainExchange*> exchanges;
};

class QtHttp final : public Http, public std::enable_shared_from_this<QtHttp> {
public:
    explicit QtHttp(std::string caFile) : caFile(std::move(caFile)) {}

    // Waits for the thread to end, so no listener is called after this. It must therefore not run
    // on the network thread, which would wait for itself.
    ~QtHttp() override {
        if (!thread) return;
        thread->quit();
        thread->wait();
    }

    // Returns at once; failures, too, come through the listener. Thread and id have no lock, so
    // calls must not overlap.
    Transfer send(HttpRequest request, Listener listener) override {
        if (!thread) startThread();
        const int id = ++lastId;
        onWorker([id, request = std::move(request), listener](Worker& own) { own.start(id, request, listener); });
        // Holds the client weakly, so a transfer neither keeps it alive nor reaches it once it is
        // gone. Calls are queued in order, so the abandon comes after its start.
        const auto abandon = [id, self = weak_from_this()](void*) {
            if (const auto http = self.lock()) http->onWorker([id](Worker& own) { own.abandon(id); });
        };
        return {nullptr, abandon};
    }

private:
    void startThread() {
        thread = std::make_unique<QThread>();
        worker = new Worker(caFile);
        // Works only for an object without a parent, which is why the Worker's lifetime hangs on
        // the thread's `finished` signal instead.
        worker->moveToThread(thread.get());
        QObject::connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
    }

    // Runs the call on the network thread, after those queued before it. This keeps the Worker's
    // maps on one thread, so they need no lock.
    template <class Call>
    void onWorker(Call call) {
        QMetaObject::invokeMethod(
            worker, [own = worker, call = std::move(call)] { call(*own); }, Qt::QueuedConnection);
    }

    std::string caFile;
    std::unique_ptr<QThread> thread;
    // Deletes itself when the thread ends.
    Worker* worker = nullptr;
    int lastId = 0;
};

}  // namespace

// The shared_ptr is needed: without one, weak_from_this in `send` would be empty and abandoning
// would do nothing.
std::shared_ptr<Http> makeQtHttp(std::string caFile) {
    return std::make_shared<QtHttp>(std::move(caFile));
}

}  // namespace kz
