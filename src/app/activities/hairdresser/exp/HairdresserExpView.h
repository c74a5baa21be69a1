#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Three customers come into Olivia's salon and sit down, seen from behind and in the mirrors; all three share one kind
// of hair, which the child names. Named, Olivia is glad and they get up and go; skipped, she is sorry and they go.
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
    void hideCharacters();

    MovieClip& hairdresser;
    std::array<MovieClip*, 3> mirrors{};
    std::array<MovieClip*, 3> backs{};
    // Where each customer's chair stands.
    std::array<double, 3> seats{};
    // Where the reflections stand in the mirrors.
    double mirrorY = 0;
    std::vector<std::string> styles;
    std::vector<std::string> charList;
};

}  // namespace kz
