/*
 * Checks a library's data before clips are built from it. checkLibrary() tests the drawings'
 * sizes, then lets one Checker measure every clip. Measuring goes down through nested clips,
 * checks each timeline and child on the way, and adds up how many objects a clip unfolds into and
 * how deep it goes. The first fault throws.
 */
#include "runtime/library/LibraryCheck.h"

#include <algorithm>
#include <stdexcept>

namespace kz {
namespace {

constexpr int mostFrames = 100'000;
constexpr int deepestNesting = 48;
constexpr long mostObjects = 200'000;

void require(bool holds, const std::string& name, const char* fault) {
    if (!holds) throw std::runtime_error(name + " " + fault);
}

class Checker {
public:
    explicit Checker(const LibraryData& library) : library(library) {}

    // What one instance unfolds into, itself included. The defaults stand for a child that is not
    // a clip: one object, one level.
    struct Extent {
        long objects = 1;
        int depth = 1;
    };

    // Results are remembered by name, so a clip used in many places is walked only once, however
    // often it would unfold.
    Extent measure(const std::string& name, int level) {
        if (const auto known = extents.find(name); known != extents.end()) return known->second;
        // A clip is remembered only when it is finished, so a loop such as A in B in A finds no
        // result and goes on down until level 48 stops it.
        require(level < deepestNesting, name, "contains itself or is nested too deeply");
        const auto found = library.clips.find(name);
        require(found != library.clips.end(), name, "is used but missing");
        const ClipDefinition& clip = found->second;
        checkTimeline(clip);

        Extent extent;
        for (const Placement& child : clip.children) {
            checkChild(clip, child);
            Extent inner;
            if (const auto* content = std::get_if<ClipContent>(&child.content)) {
                inner = measure(content->clip, level + 1);
                // measure() has just made sure that this clip exists, so at() cannot throw.
                const auto& labels = library.clips.at(content->clip).labels;
                require(content->label.empty() || std::ranges::count(labels, content->label, &FrameLabel::name) > 0,
                        name, "uses a label that is missing");
            }
            // A clip with one picture and one nested clip of 3 objects and depth 2 has 1 + 1 + 3 =
            // 5 objects and depth 3.
            extent = {extent.objects + inner.objects, std::max(extent.depth, inner.depth + 1)};
            // Tested after each child, so the sum stays small: both parts are at most 200,000 when
            // added. The depth test is needed besides the level test, because a remembered clip is
            // not walked again at its new level.
            require(extent.objects <= mostObjects && extent.depth <= deepestNesting, name, "is too large");
        }
        return extents[name] = extent;
    }

private:
    static void checkTimeline(const ClipDefinition& clip) {
        const auto isFrame = [&](int frame) { return frame >= 1 && frame <= clip.frameCount; };
        require(clip.frameCount >= 1 && clip.frameCount <= mostFrames, clip.name, "has no frames or too many");
        require(std::ranges::all_of(clip.labels, isFrame, &FrameLabel::frame), clip.name, "has a label out of range");
        for (const FrameAction& action : clip.actions) {
            using enum FrameAction::Kind;
            // The kind is tested as well because LibraryFile reads enums as raw bytes, which may
            // hold a value without a name. The target frame must be valid even for actions that do
            // not jump.
            require(isFrame(action.frame) && isFrame(action.targetFrame) && action.kind >= stop &&
                        action.kind <= jumpAndStop,
                    clip.name, "has a frame action out of range");
        }
    }

    void checkChild(const ClipDefinition& clip, const Placement& child) const {
        const auto isEase = [](Ease ease) { return ease <= Ease::elasticOut; };
        // poseAt() searches the keys in order and so needs them sorted. Two keys on one frame are
        // allowed.
        require(!child.keys.empty() && std::ranges::is_sorted(child.keys, {}, &Keyframe::frame) &&
                    std::ranges::all_of(child.keys, isEase, &Keyframe::ease),
                clip.name, "has a child with faulty keyframes");
        const Motion& motion = child.motion;
        // startFrame lies between 1 and frameCount, which also rules out a frameCount below 1.
        require(motion.startFrame >= 1 && motion.startFrame <= motion.frameCount && motion.frameCount <= mostFrames &&
                    std::ranges::all_of(motion.keys, isEase, &Keyframe::ease),
                clip.name, "has a child with a faulty motion");
        if (const auto* content = std::get_if<DrawingContent>(&child.content)) {
            require(library.drawings.contains(content->drawing), content->drawing, "is used but missing");
        }
        if (child.mask.empty()) return;
        // A mask that is masked in turn could lead back to this child.
        const auto isTheMask = [&](const Placement& other) { return other.name == child.mask; };
        // Also catches a child that names itself as its mask. If several siblings have the mask's
        // name, none of them may be masked.
        const auto isMaskedMask = [&](const Placement& other) { return isTheMask(other) && !other.mask.empty(); };
        require(child.mask.find('.') == std::string::npos && std::ranges::any_of(clip.children, isTheMask) &&
                    std::ranges::none_of(clip.children, isMaskedMask),
                clip.name, "has a mask that is missing or masked itself");
    }

    const LibraryData& library;
    std::map<std::string, Extent> extents;
};

}  // namespace

void checkLibrary(const LibraryData& library) {
    for (const auto& [name, drawing] : library.drawings) {
        require(drawing.width > 0 && drawing.height > 0, name, "has no size");
    }
    Checker checker(library);
    // The Checker is shared by all clips, so one already measured as part of another is just
    // looked up here.
    for (const auto& entry : library.clips) checker.measure(entry.first, 0);
}

}  // namespace kz
