#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Amy at her breakfast table names what is served before her, slid along the table from the kitchen side. Named, a
// spread goes on her toast and she eats it, and anything else she takes up in her hand; a rejection or a skip makes her
// sorry. A skipped thing slides back the way it came, and she asks for the next food herself, a second later.
class BreakfastExpView : public ExpView {
public:
    BreakfastExpView();

    void onWrongAnswer(Rect answered, Seconds delay = 0s) override;

    // What goes on the toast rather than with a drink.
    [[nodiscard]] static bool isSpread(const std::string& key);

private:
    [[nodiscard]] const DisplayObject& presented() const override { return ui->child("plate"); }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void sorry();

    MovieClip& character;
    std::string shown;
};

}  // namespace kz
