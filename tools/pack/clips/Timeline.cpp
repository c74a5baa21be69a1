/*
 * Gathers the children and actions of one clip and numbers their frames from the start of the
 * clip. Sections are laid out one after another, and `current()` sends additions to the open
 * section or, outside of one, to the whole clip. Jumps to labels are kept by name until `finish`,
 * when all labels are known. `finish` moves the clip out, so it is the last call.
 */
#include "pack/clips/Timeline.h"

#include <algorithm>

#include "pack/source/Arithmetic.h"

namespace kz::pack {

using enum FrameAction::Kind;

Timeline::Timeline(std::string name, Statement& header)
    : clip{.name = std::move(name), .behaviour = header.take("as").value_or("")},
      whole{header.where(), header.takeFrames("frames"), header.take("end")} {}

void Timeline::beginSection(Statement& header) {
    if (open) throw std::runtime_error("a label cannot stand inside another; put it in a group");
    // After sections of 10 and 5 frames, the next one starts at frame 16.
    open = Section{header.where(), header.takeFrames("frames"), header.take("end"), framesLaidOut + 1};
    if (!open->frames) open->frames = whole.frames;
    if (!open->end) open->end = whole.end;
    firstChildOfSection = clip.children.size();
    if (header.keyword() == "label") {
        const std::string name = header.takeWord("a name");
        if (std::ranges::count(clip.labels, name, &FrameLabel::name) > 0) {
            throw std::runtime_error("this clip has a label '" + name + "' already");
        }
        clip.labels.push_back({name, open->start});
    }
    header.finish();
}

void Timeline::endSection() {
    // Without `frames` the section is as long as the highest frame that its children and actions
    // name.
    framesLaidOut += open->frames.value_or(open->lastFrameNamed);
    for (Placement& child : std::span(clip.children).subspan(firstChildOfSection)) {
        // Children that name no last frame, or one past the end, stop with the section, so they do
        // not show in the next one.
        if (child.lastFrame == 0 || child.lastFrame > framesLaidOut) child.lastFrame = framesLaidOut;
    }
    addEnding(*open, open->end.value_or("stop"), framesLaidOut);
    open.reset();
}

void Timeline::addEnding(const Section& section, const std::string& end, int last) {
    constexpr std::string_view goTo = "goto:";
    // Looping over a single frame would be a jump to itself, so it becomes a stop.
    if (end == "stop" || (end == "loop" && last == section.start)) {
        actions.push_back({section.where, {last, stop}});
    } else if (end == "loop") {
        actions.push_back({section.where, {last, jump, "", section.start}});
    } else if (end.starts_with(goTo)) {
        actions.push_back({section.where, {last, jump}, end.substr(goTo.size())});
    } else if (end != "next") {
        throw SourceError(section.where, "'end=' takes stop, loop, next or goto:LABEL, not '" + end + "'");
    }
}

void Timeline::addChild(Placement child, const std::string& where) {
    Section& section = current();
    // Must come before the offset is added, since a section counts its own frames from 1.
    section.lastFrameNamed = std::max({section.lastFrameNamed, child.lastFrame, child.keys.back().frame});
    const int offset = section.start - 1;
    child.firstFrame += offset;
    // 0 means "until the end" and must stay 0 to be recognized later.
    if (child.lastFrame != 0) child.lastFrame += offset;
    for (Keyframe& key : child.keys) key.frame += offset;
    clip.children.push_back(std::move(child));
    childPlaces.push_back(where);
}

void Timeline::addAction(Statement& statement) {
    Section& section = current();
    Action added{statement.where()};
    if (statement.keyword() == "event") {
        added.action = {.kind = event, .event = statement.takeWord("a name")};
    } else if (statement.keyword() == "jump") {
        added.action.kind = jump;
        added.target = statement.takeWord("a label or a frame");
        // A target that can be calculated is a frame counted within the section: `jump 3` in a
        // section that starts at 11 goes to 13. The target is emptied so that `finish` does not
        // look it up as a label.
        if (calculate(added.target))
            added.action.targetFrame = framesOf(std::exchange(added.target, "")) + section.start - 1;
    }
    const int frame = statement.takeFrames("at").value_or(1);
    statement.finish();
    // Applies only where the section has a fixed length; otherwise the frame is compared with
    // itself, and the section grows to hold it.
    if (open && frame > open->frames.value_or(frame)) throw std::runtime_error("the label has fewer frames than this");
    section.lastFrameNamed = std::max(section.lastFrameNamed, frame);
    added.action.frame = frame + section.start - 1;
    actions.push_back(std::move(added));
}

int Timeline::frameNamed(const std::string& target) const {
    const auto label = std::ranges::find(clip.labels, target, &FrameLabel::name);
    if (label == clip.labels.end()) throw std::runtime_error("unknown label '" + target + "'");
    return label->frame;
}

ClipDefinition Timeline::finish() {
    // Sections decide the length if there are any. Otherwise it is `frames=` or else the highest
    // frame named.
    clip.frameCount = framesLaidOut > 0 ? framesLaidOut : whole.frames.value_or(whole.lastFrameNamed);
    // With sections, `end=` was their default and has been used already. Without them, a missing
    // `end=` or a loop adds no action.
    if (framesLaidOut == 0 && whole.end && whole.end != "loop") addEnding(whole, *whole.end, clip.frameCount);

    for (Action& added : actions) {
        if (!added.target.empty()) {
            added.action.targetFrame = blaming(added.where, [&] { return frameNamed(added.target); });
        }
        // Checked only here because the clip's length was not known when the action was added.
        if (std::max(added.action.frame, added.action.targetFrame) > clip.frameCount) {
            throw SourceError(added.where, "the clip has fewer frames than this");
        }
        clip.actions.push_back(added.action);
    }
    // Children outside of sections get their last frame now. Masks are checked now because a mask
    // may come after the child that it covers.
    for (std::size_t index = 0; index < clip.children.size(); ++index) {
        Placement& child = clip.children[index];
        if (child.lastFrame == 0) child.lastFrame = clip.frameCount;
        if (!child.mask.empty() && std::ranges::count(clip.children, child.mask, &Placement::name) == 0) {
            throw SourceError(childPlaces[index], "no sibling is called '" + child.mask + "'");
        }
    }
    return std::move(clip);
}

}  // namespace kz::pack
