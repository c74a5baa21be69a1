#pragma once

#include "app/activities/speaking/ExpView.h"
#include "drive/Driver.h"
#include "runtime/library/LibraryData.h"

namespace kz::record {

// The automatic player only hums into the microphone. Whenever it does, this shows a child above the speech button
// who says the answer aloud, so that the viewer learns what is expected.
class StandInChild : public Owner {
public:
    // The voices come from the theme's word book.
    StandInChild(ScriptedMicrophone& microphone, Ref<ExpView> game, LibraryData wordBook);

private:
    void watch();
    [[nodiscard]] Utterance answer() const;

    ScriptedMicrophone& microphone;
    Ref<ExpView> game;
    LibraryData wordBook;
    Ref<MovieClip> face;
};

}  // namespace kz::record
