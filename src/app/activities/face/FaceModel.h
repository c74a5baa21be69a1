#pragma once

#include "app/activities/mechanics/FittedFigure.h"

namespace kz {

// A child at the dressing table, in the listening game and in the speaking game. Its clip has a layer of face paint
// for each part that it is to have painted, and a `head` whose eyes change with its mood.
class FaceModel : public FittedFigure {
public:
    explicit FaceModel(std::string name) : FittedFigure(std::move(name), Children::things) {}

    // Glad or sorry: the face laughs or frowns, and the paint of its lips, teeth and chin follows the mouth.
    void feel(bool glad) const {
        view->child("mood").gotoAndPlay(glad ? "happy" : "sad");
        for (const char* part : {"mouth", "teeth", "chin"}) {
            if (auto* paint = view->find<MovieClip>(part)) paint->gotoAndPlay(glad ? "laughing" : "frowning");
        }
    }

    // The six faces, in both games' clips.
    static std::vector<Ref<FaceModel>> all() {
        std::vector<Ref<FaceModel>> faces;
        for (int number = 0; number < 6; ++number) faces.push_back(make<FaceModel>("char" + std::to_string(number)));
        return faces;
    }
};

}  // namespace kz
