#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Three customers come into Olivia's salon and sit down, seen from behind and in the mirrors; all three share one kind
// of hair, which the child names. Named, Olivia is glad and they get up and walk off; skipped, the cut goes wrong on
// their heads, she is sorry and they look surprised in the mirror, then get up and walk off.
class HairdresserExpView : public ExpView {
public:
    HairdresserExpView();

    // The hairstyles of the customers on show.
    [[nodiscard]] const std::vector<std::string>& customers() const { return charList; }

private:
    [[nodiscard]] const DisplayObject& presented() const override { return ui->child("mirrors"); }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // They stand up and walk off, that long after.
    void hideCharacters(Seconds after);

    MovieClip& hairdresser;
    std::array<MovieClip*, 3> mirrors{};
    std::array<MovieClip*, 3> backs{};
    // Where each customer's chair stands, and its reflection.
    std::array<double, 3> seats{};
    std::array<double, 3> glasses{};
    // Where the reflections stand in the mirrors.
    double mirrorY = 0;
    std::vector<std::string> styles;
    std::vector<std::string> charList;
};

}  // namespace kz
