/*
 * Turns `key` statements into keyframes in order of frame, where what a key leaves out carries
 * over from the key before it. A motion is read in the same way over a default pose, and then its
 * frames are spread over the wanted length.
 */
#include "pack/clips/Keyframes.h"

#include "runtime/core/Numbers.h"

namespace kz::pack {
namespace {

// `pose` comes in as the previous key's. Position adds to the base and scale multiplies it, while
// rotation and alpha replace the old values. With a base x of 100 and a unit of 20, x=5 gives 200.
Keyframe readKey(Statement& statement, const Pose& base, Pose pose, double unit) {
    const int frame = framesOf(statement.takeWord("a frame"));
    if (const auto x = statement.takeNumber("x")) pose.x = base.x + *x * unit;
    if (const auto y = statement.takeNumber("y")) pose.y = base.y + *y * unit;
    if (const auto scale = statement.takePair("scale")) {
        pose.scaleX = base.scaleX * scale->x;
        pose.scaleY = base.scaleY * scale->y;
    }
    pose.rotation = statement.takeNumber("rotate").value_or(pose.rotation);
    pose.alpha = statement.takeNumber("alpha").value_or(pose.alpha);

    const std::string easeName = statement.take("ease").value_or("sineInOut");
    const auto ease = easeNamed(easeName);
    if (!ease) throw std::runtime_error("unknown ease '" + easeName + "'");
    statement.finish();
    return {frame, pose, *ease};
}

}  // namespace

std::vector<Keyframe> readKeyframes(std::vector<Statement> body, const Pose& base, int first, double unit) {
    std::vector<Keyframe> keys;
    for (Statement& statement : body) {
        if (statement.keyword() != "key") continue;
        blaming(statement.where(), [&] {
            const Keyframe key = readKey(statement, base, keys.empty() ? base : keys.back().pose, unit);
            // Two keys may share a frame; only going back throws.
            if (!keys.empty() && key.frame < keys.back().frame) throw std::runtime_error("keys go in order of frame");
            keys.push_back(key);
        });
    }
    // If the first key comes later than `first`, the base pose is put in front, so there is a pose
    // from the start and the result is not empty.
    if (keys.empty() || keys.front().frame > first) keys.insert(keys.begin(), {first, base});
    return keys;
}

Motion readMotion(Statement header, std::vector<Statement> body, std::optional<int> frames, double unit) {
    Motion motion{.keys = readKeyframes(std::move(body), {}, 1, unit)};
    const int ownFrames = blaming(header.where(), [&] {
        header.takeWord("a name");
        const std::string end = header.take("end").value_or("loop");
        if (end != "loop" && end != "stop") throw std::runtime_error("a motion ends with 'loop' or 'stop'");
        motion.loops = end == "loop";
        // At least 2 frames, as the stretch below divides by one less than this.
        return std::max(2, header.takeFrames("frames").value_or(motion.keys.back().frame));
    });
    header.finish();

    motion.frameCount = frames.value_or(ownFrames);
    // Frame 1 stays in place. From 11 frames to 21 the stretch is 2, so a key at 6 moves to 11 and
    // one at 11 to 21.
    const double stretch = (motion.frameCount - 1.0) / (ownFrames - 1);
    for (Keyframe& key : motion.keys) key.frame = 1 + nearest((key.frame - 1) * stretch);
    return motion;
}

}  // namespace kz::pack
