#pragma once

#include <optional>

#include "runtime/core/Signal.h"
#include "runtime/io/UrlRequest.h"

namespace kz {

// Runs once per start, behind the splash: opens the local store, asks for updates, and waits for the start-up loads.
class LaunchController : public Owner {
public:
    void init();

    Signal<> launchCompleted;

private:
    void fetchRemoteSettings();
    void initLibs();
    void checkIfAllLoadingsComplete();

    Owner settingsFetch;
    std::optional<UrlRequest::Deadline> splash;
    bool completed = false;
};

// Whether one dotted version comes after another, number by number. What is missing or no number counts as 0.
bool isNewerVersion(const std::string& version, const std::string& than);

}  // namespace kz
