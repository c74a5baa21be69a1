/*
 * Plays the timelines of library clips, where the frame decides which children exist and which
 * actions run. Every change of frame goes through enter, which brings the children up to date and
 * then takes the frame's stops, jumps and events. Events only join a queue that the clips share;
 * sendFrameEvents delivers them once advanceAll has moved the playing clips on. Stock motions keep
 * a count of their own, so they go on in a clip whose timeline is stopped.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>

#include "runtime/core/Runtime.h"
#include "runtime/library/ClipChildren.h"

namespace kz {
namespace {

struct FrameEvents {
    std::vector<std::pair<Ref<MovieClip>, std::string>> waiting;
};

auto& waitingEvents() {
    return Runtime::current().service<FrameEvents>().waiting;
}

// More jumps than this in one frame can only be a circle in the art.
constexpr int mostJumps = 8;

}  // namespace

MovieClip::MovieClip(ClipSource from) : source(std::move(from)), placed(source.definition->children.size()) {
    // The frame is 1 already, but only enter creates the first children and takes the actions of
    // frame 1.
    enter(1);
}

MovieClip::~MovieClip() {
    // Only a clip whose constructor threw still has events waiting.
    if (hasSentEvents && Runtime::exists())
        std::erase_if(waitingEvents(), [this](const auto& event) { return event.first == this; });
}

int MovieClip::totalFrames() const {
    return source.definition ? std::max(1, source.definition->frameCount) : 1;
}

std::string MovieClip::currentLabel() const {
    std::string current;
    if (!source.definition) return current;
    for (const FrameLabel& label : source.definition->labels) {
        // The last match in list order wins, so the labels must be listed by rising frame. With
        // labels at 1 and 10, frame 9 gives the first and frame 10 the second.
        if (label.frame <= frame) current = label.name;
    }
    return current;
}

bool MovieClip::hasLabel(std::string_view label) const {
    return source.definition && std::ranges::count(source.definition->labels, label, &FrameLabel::name) > 0;
}

std::vector<std::string> MovieClip::labels() const {
    std::vector<std::string> names;
    if (!source.definition) return names;
    std::ranges::transform(source.definition->labels, std::back_inserter(names), &FrameLabel::name);
    return names;
}

std::string MovieClip::clipName() const {
    return source.definition ? source.definition->name : className();
}

int MovieClip::frameOf(std::string_view label) const {
    if (!hasLabel(label))
        throw std::runtime_error("Label " + std::string(label) + " not found in " + clipName() + " at " + path());
    return std::ranges::find(source.definition->labels, label, &FrameLabel::name)->frame;
}

void MovieClip::goTo(int target, bool andPlay) {
    // Set before the frame is entered, so that a stop action there wins over gotoAndPlay. A goto
    // to the current frame changes nothing else, and its actions do not run again.
    playing = andPlay;
    target = std::clamp(target, 1, totalFrames());
    if (target != frame) enter(target);
}

void MovieClip::enter(int target) {
    // A target of 0 means that no jump is pending. If frame 5 jumps to 2, frame 5 is still entered
    // in full, with its children and events, before frame 2 is.
    for (int jumps = 0; target != 0 && jumps < mostJumps; ++jumps) {
        const int entered = std::clamp(std::exchange(target, 0), 1, totalFrames());
        showChildren(std::exchange(frame, entered));
        for (const FrameAction& action : source.definition->actions) {
            if (action.frame != entered) continue;
            using enum FrameAction::Kind;
            if (action.kind == event) waitingEvents().emplace_back(this, action.event);
            hasSentEvents |= action.kind == event;
            if (action.kind == stop || action.kind == jumpAndStop) playing = false;
            if (action.kind == jump || action.kind == jumpAndStop) target = action.targetFrame;
        }
    }
}

void MovieClip::showChildren(int previousFrame) {
    const auto& placements = source.definition->children;
    // The nearest object beneath the placement in hand that is still a child here. A new child
    // goes just above it, even if code has reordered the others.
    const DisplayObject* below = nullptr;
    bool added = false;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& placement = placements[i];
        if (frame < placement.firstFrame || frame > placement.lastFrame) {
            // The slot is emptied before listeners of the removal run. An object that code has
            // moved to another parent stays there, as removeChild ignores it.
            if (placed[i]) removeChild(std::exchange(placed[i], nullptr));
            continue;
        }
        const bool isNew = !placed[i];
        if (isNew) placed[i] = createClipChild(*source.library, placement, frame);
        // A reference of its own, because a listener of the addition may change the frame and so
        // empty the slot.
        const Ref<DisplayObject> child = placed[i];
        if (isNew) {
            if (!placement.motion.keys.empty()) showMotion(i, placement.motion.startFrame);
            const auto place = std::find(childList.begin(), childList.end(), below);
            // With below at index 2 the child goes to 3. With nothing below, the search fails and
            // it goes to the bottom.
            addChildAt(child, place == childList.end() ? 0 : static_cast<int>(place - childList.begin()) + 1);
            added = true;
        } else if (child->parent() == this) {
            animateClipChild(*child, placement, previousFrame, frame);
        }
        if (child->parent() == this) below = child.get();
    }
    // Masks wait until the whole list is placed, since a mask may stand later in it than the
    // object that needs it.
    for (std::size_t i = 0; added && i < placements.size(); ++i) {
        if (placed[i] && !placements[i].mask.empty()) placed[i]->setMask(find(placements[i].mask));
    }
}

void MovieClip::showMotion(std::size_t child, int motionFrame) {
    motionFrames.resize(placed.size());
    motionFrames[child] = motionFrame;
    const Pose pose = poseAt(source.definition->children[child].motion.keys, motionFrame);
    placed[child]->sway = Matrix::placing({pose.x, pose.y}, pose.scaleX, pose.scaleY, pose.rotation);
    placed[child]->swayAlpha = std::clamp(pose.alpha, 0.0, 1.0);
}

void MovieClip::restartMotions() {
    for (std::size_t i = 0; i < motionFrames.size(); ++i) {
        if (placed[i] && !source.definition->children[i].motion.keys.empty()) {
            showMotion(i, source.definition->children[i].motion.startFrame);
        }
    }
}

void MovieClip::advanceMotions() {
    for (std::size_t i = 0; i < motionFrames.size(); ++i) {
        const Motion& motion = source.definition->children[i].motion;
        if (!placed[i] || motion.keys.empty()) continue;
        // With a frameCount of 10, a looping motion goes 8, 9, 1 and skips 10, while one that does
        // not loop stays at 10.
        const int next = std::min(motionFrames[i] + 1, motion.frameCount);
        showMotion(i, next == motion.frameCount && motion.loops ? 1 : next);
    }
}

void MovieClip::collectPlaying(Sprite& sprite, std::vector<Ref<MovieClip>>& clips) {
    for (const auto& child : sprite.childList) {
        Sprite* inner = child->asSprite();
        if (!inner) continue;
        MovieClip* clip = inner->asClip();
        if (clip && clip->frozen) continue;
        if (clip && (clip->isPlaying() || !clip->motionFrames.empty())) {
            clips.emplace_back(clip);
        }
        collectPlaying(*inner, clips);
    }
}

void MovieClip::advanceAll(Sprite& root) {
    // Listed first, so that the clips which this frame brings are seen on their first frame.
    std::vector<Ref<MovieClip>> clips;
    collectPlaying(root, clips);
    for (const auto& clip : clips) {
        clip->advanceMotions();
        // Asked again here, because a clip earlier in the list may have removed or stopped this
        // one.
        if (!clip->isOnStage() || !clip->isPlaying()) continue;
        Runtime::current().guarded([&] { clip->enter(clip->frame % clip->totalFrames() + 1); });
    }
    sendFrameEvents();
}

void MovieClip::sendFrameEvents() {
    // Taking the whole queue leaves events that listeners cause for the next call, and keeps this
    // list unchanged while it is walked.
    const auto events = std::exchange(waitingEvents(), {});
    // The routes are taken first: one event's listener often replaces the clip that has a second to send.
    std::vector<std::vector<Ref<DisplayObject>>> routes;
    routes.reserve(events.size());
    for (const auto& waiting : events) routes.push_back(waiting.first->lineage());
    for (std::size_t i = 0; i < events.size(); ++i) {
        Event event{.type = events[i].second};
        deliver(event, routes[i]);
    }
}

}  // namespace kz
