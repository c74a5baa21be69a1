#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/library/ClipDefinition.h"

namespace kz {

class Library;

// The pose between the keyframes on either side of a frame.
Pose poseAt(const std::vector<Keyframe>& keys, int frame);

// Builds the display object for one child of a clip, in its pose at that frame.
Ref<DisplayObject> createClipChild(const Library& library, const Placement& placement, int frame);

// Moves a child on from one frame to another. What the keyframes do not change stays as code may have set it.
void animateClipChild(DisplayObject& child, const Placement& placement, int fromFrame, int toFrame);

}  // namespace kz
