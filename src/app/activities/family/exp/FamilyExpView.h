#pragma once

#include "app/activities/family/FamilyPaintings.h"
#include "app/activities/speaking/ExpController.h"

namespace kz {

// One family painting on the easel: everyone in it is coloured in but the person to be named, who is only drawn.
class FamilyPainting {
public:
    FamilyPainting(const std::string& name, const std::string& uncoloured);

    // The painting's clip, and the person not yet coloured in.
    const Ref<MovieClip> view;
    MovieClip& person;
};

// Draws a painting, then the person of it to be named.
class FamilyExpModel : public ExpModel {
public:
    FamilyExpModel();

    // Sent just before the person of that painting is asked for.
    Signal<std::string> newPainting;

private:
    std::string drawItem() override;

    const FamilyPaintings paintings;
    DrawPool<> paintingsLeft;
};

// The painter's studio: a family painting slides onto the easel, and naming the person left uncoloured colours them
// in. A skip splashes the painting.
class FamilyExpView : public ExpView {
public:
    FamilyExpView();

    void updatePainting(const std::string& name) { paintingName = name; }

private:
    [[nodiscard]] const DisplayObject& presented() const override {
        return painting ? static_cast<const DisplayObject&>(painting->person) : *ui;
    }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // The painting's scale while it is on the easel: smaller only where the speech buttons would cover it.
    [[nodiscard]] double scaleOnTheEasel(const DisplayObject& unscaled) const;
    // Off the easel to the right after a pause, with that sound, if any; then it is gone.
    void slideAway(Seconds after, const std::string& sound);

    std::string paintingName;
    std::optional<FamilyPainting> painting;
};

Ref<ActivityController> buildFamilyExp(const ExpDelays& delays);

}  // namespace kz
