#pragma once

#include "pack/source/Statement.h"
#include "runtime/library/ClipDefinition.h"

namespace kz::pack {

// Reads the `key` statements among `body` for something that rests in pose `base` from frame `first` on.
// `unit` is the library's units per design unit. The result always has a keyframe.
std::vector<Keyframe> readKeyframes(std::vector<Statement> body, const Pose& base, int first, double unit);

// A `motion` statement with its keys, stretched to `frames` if that is given.
Motion readMotion(Statement header, std::vector<Statement> body, std::optional<int> frames, double unit);

}  // namespace kz::pack
