#pragma once

#include <Eigen/Core>
#include <filesystem>
#include <string>
#include <vector>

namespace kz {

// A stack of one-dimensional convolutions that tells, per 10 ms of features, how likely each phoneme is, or none
// ("blank", output 0), as trained to be aligned with a phoneme sequence (connectionist temporal classification).
class PhonemeNetwork {
public:
    // Reads the weights file that the training script writes. Throws std::runtime_error.
    explicit PhonemeNetwork(const std::filesystem::path& file);

    // The phonemes' names, in the order of outputs 1 to n.
    [[nodiscard]] const std::vector<std::string>& phonemes() const { return names; }
    // Natural logarithms of the probabilities, one column per frame of `features` (frame after frame, 40 values each).
    [[nodiscard]] Eigen::MatrixXf logProbabilities(const std::vector<float>& features) const;

private:
    struct Layer {
        // One matrix (outputs x inputs) per place of the kernel.
        std::vector<Eigen::MatrixXf> taps;
        Eigen::VectorXf bias;
        int dilation = 1;
    };

    static Eigen::MatrixXf convolved(const Layer& layer, const Eigen::MatrixXf& input);

    Eigen::VectorXf scale;
    std::vector<std::string> names;
    std::vector<Layer> layers;
};

}  // namespace kz
