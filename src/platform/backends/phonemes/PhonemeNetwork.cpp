/*
 * Loads a stack of convolutions from a binary file and runs features through it. The constructor
 * reads the fields strictly in file order and checks sizes as it goes, so that each layer takes as
 * many inputs as the one before gives. It splits every kernel into one matrix per place, which
 * lets convolved work on whole runs of frames at once. logProbabilities then chains the layers and
 * normalises each frame, changing nothing in the object, which PhonemeScorer relies on when it
 * calls it from several threads.
 */
#include "platform/backends/phonemes/PhonemeNetwork.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "platform/backends/phonemes/Features.h"

namespace kz {
namespace {

constexpr std::uint32_t version = 1;
// Far more than any network of ours, so that a damaged file cannot ask for gigabytes.
constexpr std::uint32_t largestSide = 4096;

// Reads raw values in the machine's own byte order. A file that cannot be opened, ends early or
// holds too large a count ends in the same exception.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : input(file, std::ios::binary), name(file.string()) {
        if (!input) fail();
    }

    // The limit is checked before the caller can size a buffer by the value.
    std::uint32_t count(std::uint32_t largest = largestSide) {
        std::uint32_t value = 0;
        read(&value, sizeof value);
        if (value > largest) fail();
        return value;
    }

    void read(void* data, std::size_t size) {
        input.read(static_cast<char*>(data), static_cast<std::streamsize>(size));
        if (!input) fail();
    }

    [[noreturn]] void fail() const { throw std::runtime_error("Speech recognition: cannot read " + name); }

private:
    std::ifstream input;
    std::string name;
};

}  // namespace

PhonemeNetwork::PhonemeNetwork(const std::filesystem::path& file) {
    Reader reader(file);
    char magic[4];
    reader.read(magic, sizeof magic);
    // The || runs from left to right, so version and band count are read in file order, after the
    // magic.
    if (std::string_view(magic, sizeof magic) != "KZPH" || reader.count() != version ||
        reader.count() != Features::bands) {
        reader.fail();
    }
    scale.resize(Features::bands);
    reader.read(scale.data(), sizeof(float) * Features::bands);

    const std::uint32_t phonemeCount = reader.count();
    std::string text(reader.count(1U << 16), '\0');
    reader.read(text.data(), text.size());
    // Newlines separate names rather than end them: "a\nb" gives two, and a newline at the end
    // would add an empty third, failing the count below.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (names.size() != phonemeCount) reader.fail();

    // Carries the width from layer to layer, beginning with one input per band.
    int inputs = Features::bands;
    for (std::uint32_t count = reader.count(64); count > 0; --count) {
        const auto outputs = static_cast<int>(reader.count());
        const auto layerInputs = static_cast<int>(reader.count());
        const auto kernel = static_cast<int>(reader.count(16));
        Layer& layer = layers.emplace_back();
        layer.dilation = static_cast<int>(reader.count(64));
        // An odd kernel has a middle place, so that output frames stay in line with input frames;
        // this also turns away a kernel of 0.
        if (layerInputs != inputs || kernel % 2 == 0) reader.fail();
        // Stored as [output][input][place].
        std::vector<float> weights(static_cast<std::size_t>(outputs) * inputs * kernel);
        reader.read(weights.data(), weights.size() * sizeof(float));
        for (int place = 0; place < kernel; ++place) {
            Eigen::MatrixXf& tap = layer.taps.emplace_back(outputs, inputs);
            for (int output = 0; output < outputs; ++output) {
                for (int input = 0; input < inputs; ++input) {
                    // With 40 inputs and a kernel of 5, output 1, input 2, place 3 is at (1 * 40 +
                    // 2) * 5 + 3 = 213.
                    tap(output, input) = weights[(static_cast<std::size_t>(output) * inputs + input) * kernel + place];
                }
            }
        }
        layer.bias.resize(outputs);
        reader.read(layer.bias.data(), sizeof(float) * outputs);
        inputs = outputs;
    }
    // The first and last layers are treated apart from the rest, so there must be two; the extra
    // output is the blank.
    if (layers.size() < 2 || inputs != static_cast<int>(phonemeCount) + 1) reader.fail();
}

// Zero beyond both ends of the sound, as in training.
Eigen::MatrixXf PhonemeNetwork::convolved(const Layer& layer, const Eigen::MatrixXf& input) {
    const auto frames = static_cast<int>(input.cols());
    Eigen::MatrixXf output = layer.bias.replicate(1, frames);
    const int centre = static_cast<int>(layer.taps.size()) / 2;
    for (int place = 0; place < static_cast<int>(layer.taps.size()); ++place) {
        // A kernel of 3 with dilation 2 looks at frames -2, 0 and +2 from the output's own.
        const int shift = (place - centre) * layer.dilation;
        // Only output frames whose shifted input exists are added to; skipping the others equals
        // padding with zeros. Of 10 frames, shift -2 fills 2 to 9 from 0 to 7, and shift 2 fills 0
        // to 7 from 2 to 9.
        const int first = std::max(0, -shift);
        const int last = std::min(frames, frames - shift);
        // The sound can be shorter than the shift, which leaves nothing to add.
        if (last <= first) continue;
        output.middleCols(first, last - first).noalias() +=
            layer.taps[place] * input.middleCols(first + shift, last - first);
    }
    return output;
}

Eigen::MatrixXf PhonemeNetwork::logProbabilities(const std::vector<float>& features) const {
    // Eigen stores by column, so the frame-after-frame list can be viewed as one column per frame
    // without rearranging. Empty features give a matrix without columns.
    const auto frames = static_cast<Eigen::Index>(features.size() / Features::bands);
    Eigen::MatrixXf values =
        Eigen::Map<const Eigen::MatrixXf>(features.data(), Features::bands, frames).array().colwise() * scale.array();
    // The first layer widens, the middle ones add what they find to what came in, and the last one names phonemes.
    values = convolved(layers.front(), values).cwiseMax(0);
    for (std::size_t index = 1; index + 1 < layers.size(); ++index) {
        values += convolved(layers[index], values).cwiseMax(0);
    }
    // No cut at 0 here, since the normalising below takes scores of either sign.
    values = convolved(layers.back(), values);
    for (Eigen::Index frame = 0; frame < frames; ++frame) {
        auto column = values.col(frame);
        // Taking the largest off first makes the greatest exponent 0, so exp cannot overflow, as
        // it would for a float score of 100. Two outputs of 100 each sum to 2 and end at -0.693,
        // the logarithm of one half.
        const float largest = column.maxCoeff();
        column.array() -= largest + std::log((column.array() - largest).exp().sum());
    }
    return values;
}

}  // namespace kz
