#include "players/SalonPlayer.h"

#include "runtime/core/Random.h"

namespace kz {

void playSalon(Driver& driver, HairdresserCompView& view, bool right) {
    if (view.target().empty()) return;
    const std::string feature = HairdresserCompView::featureOf(view.target());
    std::vector<Ref<MovieClip>> faces;
    bool noneFound = true;
    for (const auto& child : view.ui->get<Sprite>("cards").children()) {
        // A card's name is the hairstyle it shows, face up until found.
        const auto card = child.as<MovieClip>();
        if (!card) continue;
        if (!card->child("turning.containerIllu").visible) {
            noneFound = false;
            continue;
        }
        if (HairdresserCompView::hasFeature(card->name, feature) == right) faces.push_back(card);
    }
    if (faces.empty()) return;
    // Time to hear the kind of hair asked for, before the first find.
    if (noneFound) driver.wait(500ms);
    driver.touch(Random::pick(faces));
    driver.wait(300ms);
}

}  // namespace kz
