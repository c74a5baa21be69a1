#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "catalogue/Language.h"

namespace kz {

// A sound server of its own for this process and those it starts: mute speakers, and a microphone to play files into.
class VirtualMicrophone {
public:
    // Throws if the server does not start.
    VirtualMicrophone();
    ~VirtualMicrophone();

    // Starts a WAV file, and returns while it plays.
    static void say(const std::filesystem::path& file);
    // The same with the text, in the voice that the app itself speaks it with.
    static void say(Language language, const std::string& text);

private:
    QTemporaryDir folder;
    QProcess server;
};

}  // namespace kz
