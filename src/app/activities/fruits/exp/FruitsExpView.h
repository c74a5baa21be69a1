#pragma once

#include "app/activities/mechanics/Belt.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Three fruits ride up to a sweets machine. Naming the odd one out turns them into a sweet.
class FruitsExpView : public ExpView {
public:
    FruitsExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return fruitSprite ? *fruitSprite : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void feedMachine();
    Ref<MovieClip> makeSweet(const std::string& clipName, int kinds, Point spout);
    void dropOnBelt(const Ref<MovieClip>& sweet, Seconds delay);
    void animateTreadmill();

    Belt belt;
    MovieClip& fruitsContainer;
    // The three fruits on their way in, and the sweets on their way out.
    const Ref<Sprite> fruitSprite;
    const Ref<Sprite> sweetSprite;
};

}  // namespace kz
