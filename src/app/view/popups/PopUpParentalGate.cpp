/*
 * Builds a random division and three answer buttons, of which one grants access. The question and
 * the answers come from the same pair of numbers, and the order of the buttons is shuffled. Every
 * answer closes the gate; only the right one dispatches authorizationGranted first.
 */
#include "app/view/popups/PopUpParentalGate.h"

#include <array>

#include "app/model/analytics/AnalyticsManager.h"
#include "app/sprites/Button.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "runtime/core/Random.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

// Dividend and divisor.
constexpr std::array<std::pair<int, int>, 8> divisions{
    {{48, 2}, {86, 2}, {124, 2}, {150, 2}, {45, 5}, {60, 5}, {105, 5}, {250, 5}}};
constexpr Point middleAnswer{779, 436};
constexpr int answerGap = 10;

}  // namespace

PopUpParentalGate::PopUpParentalGate() : APopUp("ParentalGatePopUp") {
    setHeading(global::getText("PopUps.parent_gate_title"), global::getText("PopUps.parent_gate_text"));
    // The pairs divide without a remainder, so the quotient is exact.
    const auto [dividend, divisor] = Random::pick(divisions);
    const int quotient = dividend / divisor;
    ui->textField("question").setText(std::to_string(dividend) + " / " + std::to_string(divisor) + " = ?");

    const auto btnSprite = add<Sprite>();
    btnSprite->setPosition(ResolutionTools::pos(middleAnswer));
    // For 48 / 2 the answers are 24, 8 and 168. Thirds are rounded down, as 43 / 3 gives 14. A new
    // pair needs a quotient above 0, or the three answers would be equal.
    for (int place = -1; const int answer : Random::shuffled(std::vector{quotient, quotient / 3, quotient * 7})) {
        const auto button = global::getMCInterface("BtnAnswerParentalGate").as<Button>();
        const bool right = answer == quotient;
        button->name = right ? "good" : "wrong";
        button->textField("answer").setText(std::to_string(answer));
        // `place` runs through -1, 0 and 1. With a width of 100 and a gap of 10, the buttons stand
        // at -110, 0 and 110 around the sprite's position.
        button->x = place++ * (button->width() + ResolutionTools::posX(answerGap));
        button->disableActiveZone();
        button->on(Event::click).add(this, [this, right] {
            if (right) authorizationGranted.dispatch();
            dismiss();
        });
        btnSprite->addChild(button);
    }
    dismissOn("btnClose");
    AnalyticsManager::logEvent("Pop Up: Parental Gate");
}

}  // namespace kz
