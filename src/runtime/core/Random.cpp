#include "runtime/core/Random.h"

#include <random>

#include "runtime/core/Runtime.h"

namespace kz::Random {
namespace {

struct Generator {
    std::mt19937_64 engine{platform().randomSeed};
};

}  // namespace

double fraction() {
    // The standard distributions differ between libraries; 53 raw bits are the same everywhere.
    return static_cast<double>(Runtime::current().service<Generator>().engine() >> 11) * 0x1p-53;
}

double between(double low, double high) {
    return low + fraction() * (high - low);
}

int index(std::size_t count) {
    return toInt(fraction() * static_cast<double>(count));
}

}  // namespace kz::Random
