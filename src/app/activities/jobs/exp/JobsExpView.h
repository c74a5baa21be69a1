#pragma once

#include "app/activities/mechanics/EventMouth.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// The town theatre: the curtain opens on an actor in plain clothes, under the sign of the job to play. Named, the job
// dresses the actor for it and Jane is glad; skipped, the actor gets a silly outfit and Jane is sorry; then the
// curtain closes. A wrong name makes her sorry too, and the actor waits.
class JobsExpView : public ExpView {
public:
    JobsExpView();

    void onWrongAnswer(Rect answered, Seconds delay = 0s) override;

private:
    [[nodiscard]] const DisplayObject& presented() const override { return actor ? *actor : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void finish() override;
    // The actor shows the outfit, the sign goes, and the curtain closes after `closing`.
    void endTurn(const char* outfit, Seconds closing, const char* sound);

    MovieClip& presenter;
    MovieClip& curtain;
    MovieClip& icons;
    EventMouth mouth;
    Ref<MovieClip> actor;
};

}  // namespace kz
