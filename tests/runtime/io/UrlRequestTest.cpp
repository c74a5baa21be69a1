/*
 * Sends requests through UrlRequest to stored files, to loopback servers and to an HTTPS peer, and
 * checks what the owner's callback receives. Each server is given a lambda that plays the remote
 * side, and fetch runs frames until the answer arrives, so a test reads as if requests were
 * synchronous. Answers that cannot be used come back with status 0, while HTTP errors keep their
 * status and body. The last two tests need no runtime and cover hashing and the parsing of
 * settings.
 */
#include "runtime/io/UrlRequest.h"

#include <gmock/gmock.h>

#include "platform/backends/posix/PosixFiles.h"
#include "platform/backends/qt/QtHttp.h"
#include "runtime/io/File.h"
#include "runtime/io/Hashes.h"
#include "services/FileStoreService.h"
#include "support/LoopbackServer.h"
#include "support/Peer.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::HasSubstr;
using Send = LoopbackServer::Send;
using namespace std::string_literals;

class UrlRequestTest : public RuntimeTest {
protected:
    // Turns the callback into a return value by running frames until it has fired. The callback
    // writes to a local by reference, so this must not return earlier; the loop has no limit of
    // its own and relies on each request being answered or timing out.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        UrlRequest::send(this, std::move(request), [&](HttpResponse response) { result = std::move(response); });
        // No frame has run yet, so a result here would mean that callers can be re-entered from
        // within send.
        EXPECT_FALSE(result) << "reported inside the call";
        while (!result) runFrames(1);
        return *result;
    }
};

TEST_F(UrlRequestTest, ReadsFilesAndNamesTheMissingOne) {
    // The space, the percent sign and the ñ must be escaped in the URL and decoded again, or the
    // request would look for a different file.
    const File file = File::storage("a folder/100% ñ.bin");
    // The explicit length keeps the zero byte; without it the literal would end after "a".
    file.write(Bytes("a\0b", 3));
    EXPECT_EQ(fetch({.url = file.url()}).body, Bytes("a\0b", 3));
    EXPECT_THAT(fetch({.url = File::storage("gone.xml").url()}).failure, HasSubstr("gone.xml"));
}

TEST_F(UrlRequestTest, NeverCallsAnOwnerThatHasCancelled) {
    const LoopbackServer server([](const HttpRequest&, const Send& send) { send(LoopbackServer::answer(200, "")); });
    // An owner apart from the fixture, so that cancelling it leaves requests made by fetch alone.
    Owner screen;
    for (const std::string& url : {server.url(), File::storage("x").url()}) {
        UrlRequest::send(&screen, {.url = url}, [](const HttpResponse&) { ADD_FAILURE(); });
    }
    screen.cancelAll();
    // Running this request to its end also gives the two cancelled ones frames in which they could
    // wrongly call back.
    EXPECT_TRUE(fetch({.url = server.url()}).ok());
}

TEST_F(UrlRequestTest, PostsFormsAndHeadersOverASocket) {
    const LoopbackServer server([](const HttpRequest& request, const Send& send) {
        send(LoopbackServer::answer(200,
                                    request.method + request.headers.at("x-key") + Url::decodeForm(request.body)["a"]));
    });
    // The value holds the characters that form encoding itself uses (+, =, &, %), so leaving one
    // of them unescaped would change what the server decodes.
    HttpRequest request = UrlRequest::postForm(server.url(), {{"a", "1+1 = 2 & ñ%"}, {"b", ""}});
    request.headers["x-key"] = "/k/";
    EXPECT_EQ(fetch(request).body, "POST/k/1+1 = 2 & ñ%");
}

// A complete answer keeps its status and body even when it reports an error. One that is cut
// short, here 9 bytes of a promised 100, or that is not HTTP gives status 0 and no body. In both
// groups problem() has something to say.
TEST_F(UrlRequestTest, TellsErrorAnswersFromBrokenOnes) {
    const struct {
        Bytes sent;
        int status;
        Bytes body;
    } cases[] = {
        {LoopbackServer::answer(404, "no such thing"), 404, "no such thing"},
        {LoopbackServer::answer(401, "who?"), 401, "who?"},
        {LoopbackServer::answer(500, "oops"), 500, "oops"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut short", 0, ""},
        {"not HTTP at all\r\n\r\n", 0, ""},
    };
    for (const auto& [sent, status, body] : cases) {
        // The init capture gives the structured binding a name of its own to capture. The
        // reference holds because the server ends with each turn of the loop, before the table
        // does.
        const LoopbackServer server([&sent = sent](const HttpRequest&, const Send& send) { send(sent); });
        const HttpResponse response = fetch({.url = server.url()});
        EXPECT_EQ(response.status, status) << sent;
        EXPECT_EQ(response.body, body) << sent;
        EXPECT_NE(response.problem(), "") << sent;
    }
    EXPECT_EQ(fetch({.url = "http://127.0.0.1:1/"}).status, 0);
    EXPECT_EQ(fetch({.url = "qrc:/x"}).status, 0);
}

// The first case joins chunks of 3 and 6 bytes into the 9 of "cut short", passing over the chunk
// extension and the trailer. The others lack the zero chunk, stop inside a chunk, lack the blank
// line after the zero chunk, or give a size that is not hexadecimal; what had arrived by then is
// dropped.
TEST_F(UrlRequestTest, AChunkedAnswerIsCompleteOnlyWithItsLastChunk) {
    const Bytes head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        Bytes sent;
        int status;
        Bytes body;
    } cases[] = {
        {head + "3;x=y\r\ncut\r\n6\r\n short\r\n0\r\nTrailer: t\r\n\r\n", 200, "cut short"},
        {head + "3\r\ncut\r\n", 0, ""},
        {head + "9\r\ncut", 0, ""},
        {head + "3\r\ncut\r\n0\r\n", 0, ""},
        {head + "z\r\ncut\r\n0\r\n\r\n", 0, ""},
    };
    for (const auto& [sent, status, body] : cases) {
        const LoopbackServer server([&sent = sent](const HttpRequest&, const Send& send) { send(sent); });
        const HttpResponse response = fetch({.url = server.url()});
        EXPECT_EQ(response.status, status) << sent;
        EXPECT_EQ(response.body, body) << sent;
    }
}

TEST_F(UrlRequestTest, FollowsRedirectionsButTakesNoCredentialsToAnotherSite) {
    const LoopbackServer other([](const HttpRequest& request, const Send& send) {
        send(LoopbackServer::answer(
            200, "other site " + request.method + (request.headers.contains("x-key") ? "x-key" : "")));
    });
    // Holds a reference to the other server, which therefore has to be declared first.
    const LoopbackServer server([&other](const HttpRequest& request, const Send& send) {
        const auto moved = [&send](int status, const std::string& to) {
            send("HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n");
        };
        // The handler sees paths without their leading slash, so the Location "/here?q=1" arrives
        // as "here?q=1".
        if (request.url == "away") return moved(307, other.url());
        if (request.url == "seen") return moved(303, "/here?q=1");
        send(LoopbackServer::answer(200, request.method + ' ' + request.url + ' ' + request.body));
    });
    // A 303 turns the POST into a GET without a body, which is why the expected text ends in a
    // space.
    EXPECT_EQ(fetch(UrlRequest::postForm(server.url() + "seen", {{"a", "1"}})).body, "GET here?q=1 ");
    EXPECT_EQ(fetch({.url = server.url() + "away"}).body, "other site GET");
    HttpRequest withKey{.url = server.url() + "away"};
    withKey.headers["x-key"] = "secret";
    // With a header set by the caller, the move to the other server is not followed and the 307
    // itself is the answer.
    EXPECT_EQ(fetch(withKey).status, 307);
}

TEST_F(UrlRequestTest, GivesUpOnSilenceAndOnAnAnswerThatOutlastsItsTimeButNotOnASlowOne) {
    const LoopbackServer silent([](const HttpRequest&, const Send&) {});
    EXPECT_THAT(fetch({.url = silent.url(), .idleTimeout = 200ms}).failure, HasSubstr("timed out"));

    // A byte every sixth of the time-out, counted in frames, so that the whole takes longer than the time-out.
    std::atomic<int> frames = 0;
    Runtime::current().enterFrame.add(this, [&frames] { ++frames; });
    const LoopbackServer slow([&frames](const HttpRequest&, const Send& send) {
        send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n");
        for (const char letter : std::string("trickled")) {
            // Half a second of frames for each of 8 letters makes about 4 s in all, beyond the 3 s
            // idle time-out, though each gap stays well below it.
            const int due = frames + framesPerSecond / 2;
            // The limit on waits lets the handler finish even if frames stop coming.
            for (int waits = 0; frames < due && waits < 10000; ++waits) std::this_thread::sleep_for(1ms);
            send({&letter, 1});
        }
    });
    EXPECT_EQ(fetch({.url = slow.url(), .idleTimeout = 3s}).body, "trickled");

    // A byte every frame keeps the request from ever being idle, but not from running out of time.
    std::atomic<bool> over = false;
    const LoopbackServer trickling([&frames, &over](const HttpRequest&, const Send& send) {
        send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        for (int sent = 0; !over && sent < 100000; ++sent) {
            const int due = frames + 1;
            for (int waits = 0; frames < due && !over && waits < 10000; ++waits) std::this_thread::sleep_for(1ms);
            send("x");
        }
    });
    const Seconds asked = now();
    EXPECT_THAT(fetch({.url = trickling.url(), .idleTimeout = 200ms, .timeout = 600ms}).failure,
                HasSubstr("timed out"));
    // The overall limit of 600 ms must end the request, not the idle one of 200 ms, which each
    // byte starts anew.
    EXPECT_NEAR((now() - asked).count(), 0.6, 0.05);
    // Ends the handler's loop, which otherwise would go on waiting for frames that no longer run.
    over = true;
    // Removes the enterFrame listener, which refers to a local variable about to go out of scope.
    cancelAll();
}

TEST_F(UrlRequestTest, ChecksTheCertificateAndItsName) {
    Peer server("https.py", {machine.dataHome()});
    const std::string named = "https://localhost:" + server.port();
    // The HTTP backend in place at this point has not been given the peer's certificate, so the
    // connection is refused.
    EXPECT_THAT(fetch({.url = named}).failure, HasSubstr("SSL"));

    platform().http = makeQtHttp(machine.dataHome() / "cert.pem");
    EXPECT_EQ(fetch({.url = named}).body, "hello");
    // The certificate is accepted by now, but it is for localhost and not for this address, so the
    // name check alone must refuse it.
    EXPECT_THAT(fetch({.url = "https://127.0.0.1:" + server.port()}).failure, HasSubstr("SSL"));
}

TEST_F(UrlRequestTest, TheFileStoreServesItsFolderAndNothingOutsideIt) {
    const std::filesystem::path content = machine.dataHome() / "content";
    // The served folder is "store". The second file lies beside it, one level up, where a path
    // that escapes would find it.
    File(content / "store/videos/a b.mp4").write("film");
    File(content / "secret").write("secret");
    const auto store = std::make_shared<FileStoreService>(makePosixFiles({.content = content}));
    const LoopbackServer server(LoopbackServer::serving(store));

    // The escaped space is decoded and the query plays no part in finding the file.
    EXPECT_EQ(fetch({.url = server.url() + "videos/a%20b.mp4?v=2"}).body, "film");
    EXPECT_EQ(fetch({.url = server.url() + "videos"}).status, 404);
    // Three ways out: a plain parent path, the same with escaped dots, and an absolute path, which
    // would replace the folder if simply joined to it.
    for (const std::string& path : {"../secret"s, "videos/%2e%2e/%2e%2e/secret"s, (content / "secret").string()}) {
        EXPECT_FALSE(store->localFile(path)) << path;
    }
}

TEST(HashesTest, MatchKnownValues) {
    EXPECT_EQ(Hashes::sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The shortest message whose padding needs a block of its own.
    EXPECT_EQ(Hashes::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // One, two and three bytes give two, one and no padding signs. The last group has high bits
    // set, so it also fails if char is taken as signed.
    EXPECT_EQ(Hashes::base64("f") + Hashes::base64("fo") + Hashes::base64("\xff\xfe\xfd"), "Zg==Zm8=//79");
}

TEST(SettingsTest, ReadsValuesToTheEndOfTheLineAndSkipsABadOneByNumber) {
    // Only the first = separates name from value, a # inside a value is kept, and the spaces and
    // carriage return around it are trimmed. A name with an empty value falls back to the default
    // without counting as a bad line.
    const Settings settings = Settings::parse("# a = comment\n\n APIPassword = p#ss=word \r\nkzbase =\n", "x.conf");
    EXPECT_EQ(settings.get("APIPassword"), "p#ss=word");
    EXPECT_EQ(settings.get("kzbase", "built in"), "built in");
    EXPECT_THAT(settings.skippedLines(), testing::IsEmpty());

    // Starts with a UTF-8 byte order mark. The literal is split because the "a" would otherwise be
    // read as part of the hexadecimal escape.
    const Settings marked = Settings::parse(
        "\xEF\xBB\xBF"
        "a = 1\nAPIPassword hunter2\n= 3\nb = 2\n",
        "x.conf");
    EXPECT_EQ(marked.get("a"), "1");
    EXPECT_EQ(marked.get("b"), "2");
    // Lines count from 1: the second has no = and the third no name. Only their numbers are kept,
    // so a mistyped password is not repeated in a message.
    EXPECT_EQ(marked.skippedLines(), (std::vector{2, 3}));
    EXPECT_EQ(marked.source(), "x.conf");

    // A folder is a file that is there and cannot be read.
    const auto unread = loadSettings(testing::TempDir());
    EXPECT_FALSE(unread->couldBeRead());
    EXPECT_EQ(unread->source(), testing::TempDir());
    // A file that does not exist counts as read, unlike one that is there but cannot be opened.
    EXPECT_TRUE(loadSettings(testing::TempDir() + "/no such file")->couldBeRead());
}

}  // namespace
}  // namespace kz
