#include "players/SalonPlayer.h"

#include "runtime/core/Random.h"

namespace kz {

void playSalon(Driver& driver, HairdresserCompView& view, bool right) {
    if (view.target().empty()) return;
    // Time to hear the kind of hair asked for.
    driver.wait(500ms);
    const std::string feature = HairdresserCompView::featureOf(view.target());
    std::vector<Ref<MovieClip>> faces;
    for (const auto& child : view.ui->get<Sprite>("cards").children()) {
        // A card's name is the hairstyle it shows, face up until found.
        const auto card = child.as<MovieClip>();
        if (!card || !card->child("turning.containerIllu").visible) continue;
        if (HairdresserCompView::hasFeature(card->name, feature) == right) faces.push_back(card);
    }
    if (faces.empty()) return;
    driver.touch(Random::pick(faces));
    driver.wait(300ms);
}

}  // namespace kz
