#include "platform/backends/qt/QtHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThread>
#include <mutex>

namespace kz {
namespace {

// Far above any theme file. It stops a broken server from filling the memory.
constexpr qint64 largestAnswerBytes = qint64{256} << 20;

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

// Lives on the network thread.
class Worker : public QObject {
public:
    explicit Worker(std::string caFile) : caFile(std::move(caFile)) {}

    void start(int id, const HttpRequest& request, const Http::Listener& listener) {
        const QUrl url(QString::fromStdString(request.url));
        if (url.scheme() != "http" && url.scheme() != "https") return listener.done({.failure = "Not a web address"});

        QNetworkReply* reply = submit(prepare(url, request), request);
        replies[id] = reply;
        connect(reply, &QNetworkReply::uploadProgress, this, listener.moved);
        connect(reply, &QNetworkReply::readyRead, this, [reply, listener] {
            listener.moved();
            if (reply->bytesAvailable() > largestAnswerBytes) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, id, reply, listener] {
            replies.erase(id);
            listener.done(responseOf(*reply));
            reply->deleteLater();
        });
    }

    void abandon(int id) {
        if (const auto found = replies.find(id); found != replies.end()) found->second->abort();
    }

private:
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
        if (!network) network = new QNetworkAccessManager(this);
        if (request.method == "POST") return network->post(prepared, QByteArray::fromStdString(request.body));
        return network->get(prepared);
    }

    std::string caFile;
    // Both are owned through Qt's parents.
    QNetworkAccessManager* network = nullptr;
    std::map<int, QNetworkReply*> replies;
};

class QtHttp final : public Http, public std::enable_shared_from_this<QtHttp> {
public:
    explicit QtHttp(std::string caFile) : caFile(std::move(caFile)) {}

    ~QtHttp() override {
        if (!thread) return;
        thread->quit();
        thread->wait();
    }

    Transfer send(HttpRequest request, Listener listener) override {
        if (!thread) startThread();
        const int id = ++lastId;
        onWorker([id, request = std::move(request), listener](Worker& own) { own.start(id, request, listener); });
        const auto abandon = [id, self = weak_from_this()](void*) {
            if (const auto http = self.lock()) http->onWorker([id](Worker& own) { own.abandon(id); });
        };
        return {nullptr, abandon};
    }

private:
    void startThread() {
        thread = std::make_unique<QThread>();
        worker = new Worker(caFile);
        worker->moveToThread(thread.get());
        QObject::connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
    }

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

std::shared_ptr<Http> makeQtHttp(std::string caFile) {
    return std::make_shared<QtHttp>(std::move(caFile));
}

}  // namespace kz
