/*
 * Takes the mixer's sound on each exitFrame and, once rolling, stores it with a picture of the
 * stage every few frames.
 */
#include "record/Camera.h"

#include "platform/AudioOutput.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundChannel.h"

namespace kz::record {

Camera::Camera(Size size) : footage{size} {
    Runtime::current().exitFrame.add(this, &Camera::takeFrame);
}

void Camera::takeFrame() {
    std::array<std::int16_t, 2 * soundRate / framesPerSecond> heard{};
    SoundOutput::instance().mixer->render(heard);
    // The sound was rendered all the same, to move the mixer on.
    if (!rolling) return;
    footage.sound.insert(footage.sound.end(), heard.begin(), heard.end());
    // Counted from the first rolling frame, which therefore gets a picture.
    if (framesTaken++ % (framesPerSecond / Footage::picturesPerSecond) == 0)
        footage.pictures.push_back(stage().scene());
}

}  // namespace kz::record
