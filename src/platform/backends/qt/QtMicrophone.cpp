#include "platform/backends/qt/QtMicrophone.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace kz {
namespace {

// Room for the samples that come in while a slow frame is painted.
constexpr int bufferMicroseconds = 100'000;

QAudioFormat captureFormat() {
    QAudioFormat format;
    format.setSampleRate(MicrophoneInput::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

class QtCapture : public MicrophoneInput::Capture {
public:
    explicit QtCapture(const QAudioDevice& device) : source(device, format) {
        source.setBufferSize(format.bytesForDuration(bufferMicroseconds));
        input = source.start();
        if (!input || source.error() != QAudio::NoError) throw std::runtime_error("The microphone cannot be opened");
    }

    // Qt 6.4 handles pending events while it destroys a source, and aborts if one of them finds it still active.
    ~QtCapture() override { source.stop(); }

    std::vector<float> read() override {
        // The source deletes its device when it stops, as it does when the microphone is unplugged.
        if (source.state() == QAudio::StoppedState) return {};
        pending += input->readAll();
        const int size = format.bytesPerSample();
        // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): the format is always Int16, two bytes
        std::vector<float> samples(pending.size() / size);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            samples[index] = format.normalizedSampleValue(pending.constData() + index * size);
        }
        pending.remove(0, std::ssize(samples) * size);
        return samples;
    }

private:
    QAudioFormat format = captureFormat();
    QAudioSource source;
    QIODevice* input = nullptr;
    QByteArray pending;
};

class QtMicrophone : public MicrophoneInput {
public:
    [[nodiscard]] std::vector<std::string> names() const override {
        std::vector<std::string> names;
        for (const auto& device : QMediaDevices::audioInputs()) names.push_back(device.description().toStdString());
        return names;
    }

    std::unique_ptr<Capture> open(std::optional<int> index) override {
        const auto device = index ? QMediaDevices::audioInputs().value(*index) : QMediaDevices::defaultAudioInput();
        if (device.isNull()) throw std::runtime_error("There is no microphone");
        return std::make_unique<QtCapture>(device);
    }
};

}  // namespace

std::shared_ptr<MicrophoneInput> makeQtMicrophone() {
    return std::make_shared<QtMicrophone>();
}

}  // namespace kz
