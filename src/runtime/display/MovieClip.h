#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

class Library;
struct ClipDefinition;

// Where a clip comes from.
struct ClipSource {
    std::shared_ptr<const Library> library;
    const ClipDefinition* definition = nullptr;
};

// A sprite with a timeline. Frames count from 1. It plays and loops while it is on the stage, unless stopped.
// The events of a frame are sent, without bubbling, before that frame is painted, and never inside a goto.
class MovieClip : public Sprite {
public:
    // An empty clip of one frame.
    MovieClip() = default;
    explicit MovieClip(ClipSource from);

    ~MovieClip() override;

    void play() { playing = true; }
    void stop() { playing = false; }
    // The frame's children exist at once. A number out of range is the nearest frame; an unknown label throws.
    void gotoAndPlay(int frame) { goTo(frame, true); }
    void gotoAndStop(int frame) { goTo(frame, false); }
    void gotoAndPlay(std::string_view label) { goTo(frameOf(label), true); }
    void gotoAndStop(std::string_view label) { goTo(frameOf(label), false); }

    // Each child's stock motion starts again from its first frame: eyes that blink are open again for as long.
    void restartMotions();
    // It keeps the pose that it is in: neither its timeline nor the motions of anything inside it go on, as for a
    // figure that fades away.
    void freeze() { frozen = true; }

    [[nodiscard]] bool isPlaying() const { return playing && totalFrames() > 1; }
    [[nodiscard]] int currentFrame() const { return frame; }
    [[nodiscard]] int totalFrames() const;
    // The last label at or before the current frame; empty if there is none.
    [[nodiscard]] std::string currentLabel() const;
    [[nodiscard]] bool hasLabel(std::string_view label) const;
    [[nodiscard]] std::vector<std::string> labels() const;
    // The clip's name in its library.
    [[nodiscard]] std::string clipName() const;

    // The frame loop calls these.
    static void advanceAll(Sprite& root);
    static void sendFrameEvents();

private:
    MovieClip* asClip() final { return this; }
    static void collectPlaying(Sprite& sprite, std::vector<Ref<MovieClip>>& clips);
    [[nodiscard]] int frameOf(std::string_view label) const;
    void goTo(int target, bool andPlay);
    void enter(int target);
    void showChildren(int previousFrame);
    void showMotion(std::size_t child, int motionFrame);
    void advanceMotions();

    ClipSource source;
    // The live object of each child of the definition.
    std::vector<Ref<DisplayObject>> placed;
    // How far each child's motion has played; empty until a child has one.
    std::vector<int> motionFrames;
    int frame = 1;
    bool playing = true;
    bool hasSentEvents = false;
    bool frozen = false;
};

}  // namespace kz
