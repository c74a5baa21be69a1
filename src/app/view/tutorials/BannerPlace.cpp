#include "app/view/tutorials/BannerPlace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kz::BannerPlace {
namespace {

// Across and down, in shares of the room the box has on the screen: the middles and the corners.
constexpr std::array<Point, 6> places{{{0.5, 0}, {0.5, 1}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}};
// Then, with every shape, steps along the bottom and the top from the middle out, for a box that a face or a button
// only just keeps from the middle.
constexpr std::array<double, 8> steps{0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};
// Last, rows between the top and the bottom, from the top down and then just under the top, for a scene whose things
// stand along both: a box in its sky hides less than one over what is to be seen.
constexpr std::array<double, 7> rows{0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 0.05};
constexpr std::array<double, 9> across{0.5, 0, 1, 0.25, 0.75, 0.125, 0.375, 0.625, 0.875};

bool meetsAny(const Rect& box, const std::vector<Rect>& others, double margin) {
    return std::ranges::any_of(others, [&](const Rect& other) { return box.intersects(other.grown(margin)); });
}

Rect boxOf(const Choice& choice, const std::vector<Rect>& shapes) {
    const Rect& shape = shapes.at(choice.shape);
    return {choice.at.x, choice.at.y, shape.width, shape.height};
}

bool covers(const Rect& box, const Rect& other) {
    return other.x >= box.x && other.y >= box.y && other.right() <= box.right() && other.bottom() <= box.bottom();
}

}  // namespace

Choice choose(const Rect& screen, double margin, const std::vector<Rect>& shapes, const std::vector<Rect>& targets,
              const std::vector<Rect>& kept, const std::vector<Rect>& controls, const std::vector<Rect>& alsoKept) {
    std::vector<Choice> candidates;
    // Where the box of a shape stands at shares of its room across and down.
    const auto placed = [&](std::size_t shape, Point share) {
        const double roomX = screen.width - shapes[shape].width - 2 * margin;
        const double roomY = screen.height - shapes[shape].height - 2 * margin;
        return Point{screen.x + margin + roomX * share.x, screen.y + margin + roomY * share.y};
    };
    const auto add = [&](std::size_t shape, Point share) { candidates.push_back({shape, placed(shape, share)}); };
    // Of two places alike, the one nearer what the step points at: the corners by their distance from it, and the steps
    // along an edge on its side first.
    Rect pointedAt;
    for (const Rect& target : targets) pointedAt = pointedAt.isEmpty() ? target : pointedAt.united(target);
    const bool onTheRight = !pointedAt.isEmpty() && pointedAt.center().x > screen.center().x + 0.5;
    const auto side = [&](double along) { return onTheRight ? 1 - along : along; };
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        std::array<Point, places.size()> shares = places;
        if (!pointedAt.isEmpty()) {
            const auto distance = [&](Point share) {
                const Point middle = placed(shape, share) + Point{shapes[shape].width / 2, shapes[shape].height / 2};
                return std::hypot(middle.x - pointedAt.center().x, middle.y - pointedAt.center().y);
            };
            std::stable_sort(shares.begin() + 2, shares.end(),
                             [&](Point one, Point other) { return distance(one) < distance(other); });
        }
        for (const Point share : shares) add(shape, share);
    }
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        for (const double down : {1.0, 0.0}) {
            for (const double along : steps) add(shape, {side(along), down});
        }
    }
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        for (const double down : rows) {
            for (const double along : across) add(shape, {side(along), down});
        }
    }
    const auto clearOfTargets = [&](const Choice& choice) { return !meetsAny(boxOf(choice, shapes), targets, margin); };
    const auto clearOfControls = [&](const Choice& choice) {
        return clearOfTargets(choice) && !meetsAny(boxOf(choice, shapes), controls, margin);
    };
    // The boxes also to be seen give way from the last.
    for (std::size_t wanted = alsoKept.size() + 1; wanted-- > 0;) {
        const std::vector<Rect> seen(alsoKept.begin(), alsoKept.begin() + static_cast<std::ptrdiff_t>(wanted));
        for (const Choice& choice : candidates) {
            const Rect box = boxOf(choice, shapes);
            if (clearOfControls(choice) && !meetsAny(box, kept, margin) && !meetsAny(box, seen, margin)) {
                return {choice.shape, choice.at, wanted + 1};
            }
        }
    }
    auto found = std::ranges::find_if(candidates, clearOfControls);
    if (found == candidates.end()) {
        // Where every place hides some control anyway, it at least hides nothing kept, if it can.
        const auto clearOfKept = std::ranges::find_if(candidates, [&](const Choice& choice) {
            return clearOfTargets(choice) && !meetsAny(boxOf(choice, shapes), kept, margin);
        });
        if (clearOfKept != candidates.end()) return *clearOfKept;
        found = std::ranges::find_if(candidates, clearOfTargets);
    }
    Choice choice = found == candidates.end() ? candidates.front() : *found;

    // Over what it cannot help covering, it covers all.
    const Rect box = boxOf(choice, shapes);
    Rect cut;
    for (const Rect& other : kept) {
        if (box.intersects(other) && !covers(box, other)) cut = cut.united(other);
    }
    if (cut.isEmpty() || cut.width > box.width || cut.height > box.height) return choice;
    Choice moved = choice;
    moved.at.y = std::clamp(cut.center().y - box.height / 2, screen.y, screen.bottom() - box.height);
    return clearOfControls(moved) || (!clearOfControls(choice) && clearOfTargets(moved)) ? moved : choice;
}

}  // namespace kz::BannerPlace
