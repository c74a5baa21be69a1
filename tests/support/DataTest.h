#pragma once

#include <gmock/gmock.h>

#include "platform/Http.h"
#include "platform/Settings.h"
#include "support/RuntimeTest.h"

namespace kz {

// Takes the place of the network: it notes each request and answers it as the test says, by default with a 404.
class ScriptedHttp : public Http {
public:
    Transfer send(HttpRequest request, Listener listener) override;

    // Tells every request left unanswered that a byte came, as a server that trickles its answer would.
    void trickle() const;
    // Answers the latest request left unanswered.
    void answerLatest(const HttpResponse& response);

    std::vector<HttpRequest> requests;
    // None leaves the request unanswered.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> answer;

private:
    std::vector<Listener> unanswered;
};

// A test of the app's data and services in a Spanish store build, without screens.
class DataTest : public RuntimeTest {
protected:
    DataTest();

    static void configure(Settings::Values settings);
    // Opens the stores, as the launch does.
    static void start();
    // Forgets the record in memory and starts again on the same folder.
    static void restart();
    static ScriptedHttp& scriptHttp();

    void setActive(bool active);
    // Fails the test when that takes implausibly long.
    static void runUntil(const std::function<bool()>& condition);
    static bool isLogged(std::string_view part);
};

}  // namespace kz
