/*
 * Maps progress to eased progress through a table of curves, found by the value of Ease or by
 * name. Most are built from a few basic curves that start slowly, which the templates turn round
 * or join.
 */
#include "runtime/core/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kz {
namespace {

using Curve = double (*)(double);
using std::numbers::pi;

double quad(double t) {
    return t * t;
}
double cubic(double t) {
    return t * t * t;
}
double sine(double t) {
    return 1 - std::cos(t * pi / 2);
}
double back(double t) {
    // Dips below zero before it rises: 0.5 gives about -0.088. The two factors differ by 1, so it
    // still ends at 1.
    return t * t * (2.70158 * t - 1.70158);
}

template <Curve curve>
double out(double t) {
    // Runs the curve backwards and upside down, so a slow start becomes a slow end: quad at 0.25
    // gives 1 - 0.5625 = 0.4375.
    return 1 - curve(1 - t);
}

template <Curve curve>
double inOut(double t) {
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

// A fall and three ever lower hops, each a parabola.
double bounce(double t) {
    // Stretched so that the pieces meet at 1, 2 and 2.5, where each reaches a height of 1, and the
    // last lands at 2.75.
    const double u = t * 2.75;
    if (u < 1) return u * u;
    if (u < 2) return quad(u - 1.5) + 0.75;
    if (u < 2.5) return quad(u - 2.25) + 0.9375;
    return quad(u - 2.625) + 0.984375;
}

double elastic(double t) {
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3);
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of Ease.
constexpr std::array<NamedCurve, 16> curves{{
    {"linear", [](double t) { return t; }},
    {"hold", [](double) { return 0.0; }},
    {"quadIn", quad},
    {"quadOut", out<quad>},
    {"quadInOut", inOut<quad>},
    {"cubicIn", cubic},
    {"cubicOut", out<cubic>},
    {"cubicInOut", inOut<cubic>},
    {"sineIn", sine},
    {"sineOut", out<sine>},
    {"sineInOut", inOut<sine>},
    {"expoOut", [](double t) { return 1 - std::exp2(-10 * t); }},
    {"backIn", back},
    {"backOut", out<back>},
    {"bounceOut", bounce},
    {"elasticOut", elastic},
}};

}  // namespace

double eased(Ease ease, double progress) {
    if (progress <= 0) return 0;
    // Some curves miss 1 by themselves: expoOut would end near 0.999, and hold would stay at 0.
    if (progress >= 1) return 1;
    return curves.at(static_cast<std::size_t>(ease)).curve(progress);
}

std::optional<Ease> easeNamed(std::string_view name) {
    const auto* found = std::ranges::find(curves, name, &NamedCurve::name);
    if (found == curves.end()) return std::nullopt;
    return static_cast<Ease>(found - curves.begin());
}

}  // namespace kz
