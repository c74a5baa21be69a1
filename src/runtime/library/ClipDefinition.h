#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/Scene.h"
#include "platform/TextLayout.h"
#include "runtime/core/Ease.h"

namespace kz {

struct Pose {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct Keyframe {
    int frame = 1;
    Pose pose;
    // How the pose is reached from the keyframe before.
    Ease ease = Ease::linear;
};

// Keyframes that play by themselves inside a child, whatever its clip's playhead or the code does to the child.
struct Motion {
    // None for a child without a motion.
    std::vector<Keyframe> keys;
    // A loop's last frame is the first of its next round.
    int frameCount = 1;
    bool loops = true;
    int startFrame = 1;
};

// A clip of the same library, stopped on `label` if there is one.
struct ClipContent {
    std::string clip;
    std::string label;
};

// A drawing of the same library, stretched over `box`.
struct DrawingContent {
    std::string drawing;
    Rect box;
};

struct BoxContent {
    Rect box;
    bool ellipse = false;
    double radius = 0;
    Color color = 0;
    double alpha = 1;
};

struct TextContent {
    std::string text;
    TextFormat format;
    double width = 0, height = 0;
    bool wrap = false;
    bool centerVertically = false;
    bool shrinkToFit = false;
    double outlineWidth = 0;
    Color outlineColor = 0xFFFFFF;
};

// One child of a clip, present from `firstFrame` to `lastFrame`.
struct Placement {
    std::string name;
    std::variant<ClipContent, DrawingContent, BoxContent, TextContent> content;
    int firstFrame = 1;
    int lastFrame = 1;
    // At least one, in order, in frames of the clip. Before the first and after the last the pose holds.
    std::vector<Keyframe> keys;
    bool visible = true;
    bool touchable = true;
    // The name of the sibling that masks this child.
    std::string mask;
    std::vector<Filter> filters;
    Motion motion;
};

// What happens when the playhead enters a frame.
struct FrameAction {
    enum class Kind { stop, event, jump, jumpAndStop };

    int frame = 1;
    Kind kind = Kind::stop;
    std::string event;
    int targetFrame = 1;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// A clip as a library holds it: data only.
struct ClipDefinition {
    std::string name;
    // The compiled class that instances have (see ClipBehaviours); empty for a plain MovieClip.
    std::string behaviour;
    int frameCount = 1;
    // In order of frame.
    std::vector<FrameLabel> labels;
    // Bottom first.
    std::vector<Placement> children;
    std::vector<FrameAction> actions;
};

}  // namespace kz
