#pragma once

#include "app/activities/speaking/ExpController.h"

namespace kz {

// Draws every thing of one set of camping gear before the other set begins, the first set at random.
class CampingExpModel : public ExpModel {
public:
    using GearSet = std::vector<std::string>;

    explicit CampingExpModel(std::vector<GearSet> sets);

    // The camp is cleared before the first thing of the next set.
    Signal<> newSet;

private:
    std::string drawItem() override;

    const std::vector<GearSet> itemsSet;
    int rdm;
    std::vector<std::string> itemsLeft;
};

// Simon unpacks his kit bag one thing at a time: it comes out of the open bag and lies on the groundsheet beside it.
// Named, it goes to its place in the camp, where the things of the set collect; skipped, he is disappointed and it goes
// back in.
class CampingExpView : public ExpView {
public:
    CampingExpView();

    // The sets of gear, as the camp places them.
    [[nodiscard]] std::vector<CampingExpModel::GearSet> sets() const;
    void resetItems();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return unpacked; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // Where the bag's mouth is, as a place of the thing unpacked.
    [[nodiscard]] Point mouthOfTheBag() const;
    // Fades out the camp's own thing of that kind while it is the one to name, and back in afterwards.
    void makeWayFor(const std::string& key);

    MovieClip& character;
    // Where the thing just unpacked lies, on the groundsheet.
    Sprite& unpacked;
    std::string shown;
};

Ref<ActivityController> buildCampingExp(const ExpDelays& delays);

}  // namespace kz
