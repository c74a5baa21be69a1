/*
 * Runs a private PulseAudio server in a temporary folder. Files are played into the sink "mouth",
 * whose monitor is the source of "microphone", while the sink "speakers" takes what programs play.
 * The constructor sets the environment first, then starts the server, waits for its socket and
 * chooses the default devices. `say` relies on that environment, so it needs a living object
 * although it is static.
 */
#include "window/VirtualMicrophone.h"

#include <QDeadlineTimer>

#include "app/utils/WaveEncoder.h"
#include "pack/audio/Voices.h"
#include "pack/build/Disk.h"

namespace kz {

VirtualMicrophone::VirtualMicrophone() {
    const QString socket = folder.filePath("socket");
    // Child processes inherit these variables, so they have to be set before the server and the
    // tools start.
    qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
    for (const char* place : {"PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"}) qputenv(place, folder.path().toLocal8Bit());
    // A sink that may rewind loses most of what its monitor should hear. The socket comes last: it means "ready".
    server.start("pulseaudio", {"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm",
                                "--load=module-null-sink sink_name=speakers norewinds=1",
                                "--load=module-null-sink sink_name=mouth norewinds=1",
                                "--load=module-remap-source source_name=microphone master=mouth.monitor",
                                "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // Looks for the socket about every 20 milliseconds, for at most a minute. Waiting for the
    // server's end serves as the pause, so its early death is noticed at once.
    for (const QDeadlineTimer limit(60'000); !QFile::exists(socket); server.waitForFinished(20)) {
        if (limit.hasExpired() || server.state() == QProcess::NotRunning) {
            throw std::runtime_error("pulseaudio did not start: " + server.readAllStandardError().toStdString());
        }
    }
    // Programs that name no device then play to the speakers and record from the microphone.
    for (const auto& [what, name] : {std::pair{"set-default-sink", "speakers"}, {"set-default-source", "microphone"}}) {
        QProcess control;
        control.start("pactl", {what, name});
        if (!control.waitForFinished(20'000) || control.exitStatus() != QProcess::NormalExit || control.exitCode() != 0)
            throw std::runtime_error(std::string("pactl cannot ") + what);
    }
}

VirtualMicrophone::~VirtualMicrophone() {
    server.terminate();
    // The folder is removed after this, so the server should have let go of it.
    server.waitForFinished();
}

void VirtualMicrophone::say(const std::filesystem::path& file) {
    // Detached, so that neither this call nor the end of a QProcess object cuts the sound short.
    if (!QProcess::startDetached("paplay", {"--device=mouth", file.c_str()})) throw std::runtime_error("No paplay");
}

void VirtualMicrophone::say(Language language, const std::string& text) {
    // Each file stays until the end, as it may still be playing.
    static const QTemporaryDir said;
    // Numbers the files "1.wav", "2.wav" and so on, so a new text does not overwrite one that is
    // still playing.
    static int count = 0;
    audio::Studio studio;
    const audio::Samples voice = audio::Voices(pack::Path()).speak(language, {text}, studio).at(0);
    const std::filesystem::path file = said.filePath(QString::number(++count) + ".wav").toStdString();
    pack::writeFile(file, WaveEncoder().encode(voice, 1, 16, audio::sampleRate));
    say(file);
}

}  // namespace kz
