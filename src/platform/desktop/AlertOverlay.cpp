/*
 * Queued alerts are drawn over the stage as a card with one button, and input is kept from the app
 * meanwhile. The front of the queue is the alert on show. Drawing lays it out when there is no
 * picture yet or the stage has changed size, and leaves the button's place behind for the input
 * handling to test. Closing drops the picture, so the next alert is laid out at the next drawing.
 */
#include "platform/desktop/AlertOverlay.h"

#include <utility>

namespace kz {
namespace {

// In the alert's own units; the stage's shorter side is `stageUnits` of them.
constexpr double stageUnits = 400;
constexpr double cardWidth = 340;
constexpr double margin = 22;
constexpr double gap = 12;
constexpr double buttonWidth = 150;
constexpr double buttonHeight = 46;

constexpr Paint veil{0x1B1440, 0.55};
constexpr Paint cardPaint{0xFFFFFF};
constexpr Paint buttonPaint{0x2FA4E7};
constexpr Color titleColor = 0x3A2E6E;
constexpr Color messageColor = 0x55506E;

// A rectangle's outline with round joins makes its rounded corners.
Figure roundedBox(const Rect& box, double radius, Paint paint) {
    using enum PathStep::Kind;
    // The outline is drawn `radius` inside the box and its stroke reaches `radius` beyond it, so
    // the outer edge falls on the box again. With a radius of 0 there is no stroke, just the plain
    // rectangle.
    const Rect inner = box.grown(-radius);
    return {.path = {{move, inner.topLeft()},
                     {line, {inner.right(), inner.y}},
                     {line, {inner.right(), inner.bottom()}},
                     {line, {inner.x, inner.bottom()}},
                     {close}},
            .fill = paint,
            .stroke = radius > 0 ? std::optional(paint) : std::nullopt,
            .strokeWidth = 2 * radius};
}

}  // namespace

void AlertOverlay::addTo(Scene& scene, Size stage) {
    if (waiting.empty()) return;
    if (picture.empty() || stage != laidOutFor) layOut(stage);
    // Added last, so that it lies over the app's own pictures.
    scene.insert(scene.end(), picture.begin(), picture.end());
}

bool AlertOverlay::intercepts(const WindowEvent& event) {
    if (waiting.empty()) return false;
    using enum WindowEvent::Kind;
    if (event.kind == pointerDown) pressedAt = event.position;
    if (event.kind == keyDown && event.key == Key::enter) close();
    if (event.kind == pointerUp) {
        // The app is owed the end of a press that began before the alert came.
        if (!pressedAt) return false;
        // A click counts when both its ends are on the button. The exchange forgets the press
        // whether or not it closes the alert.
        if (button.contains(*std::exchange(pressedAt, std::nullopt)) && button.contains(event.position)) close();
    }
    // Judged after a close too, so the Enter that closes the last alert does not reach the app as
    // well.
    return event.kind != resize && event.kind != activate && event.kind != deactivate && event.kind != closeRequest;
}

void AlertOverlay::layOut(Size stage) {
    const auto text = [&](const std::string& words, double size, Color color, bool bold) {
        const TextFormat format{.size = size, .color = color, .bold = bold, .align = TextAlign::center};
        // All three texts are centred in the same column, 340 - 2 * 22 = 296 wide, so the label
        // needs no sideways place of its own to sit in the middle of the button.
        return graphics->text({{{words, format}}, cardWidth - 2 * margin, true});
    };
    const Alert& alert = waiting.front().alert;
    const auto title = text(alert.title, 21, titleColor, true);
    const auto message = text(alert.message, 15, messageColor, false);
    const auto label = text(alert.button, 19, cardPaint.color, true);

    // The card grows with its texts. With a title 26 high and a message 36 high, the message
    // starts at 60, the button at 118, and the card ends at 186.
    const double messageTop = margin + title->bounds().height + gap;
    const Rect buttonBox{(cardWidth - buttonWidth) / 2, messageTop + message->bounds().height + margin, buttonWidth,
                         buttonHeight};
    const Rect card{0, 0, cardWidth, buttonBox.bottom() + margin};
    const Rect screen{0, 0, 1.0 * stage.width, 1.0 * stage.height};
    // The smaller scale wins, so that a long message shrinks the card rather than running off the
    // stage. On 1334x750, a card 186 high could grow by 750 / 208 = 3.6, but 750 / 400 = 1.875
    // holds.
    const double scale =
        std::min(std::min(screen.width, screen.height) / stageUnits, screen.height / (card.height + margin));
    const Matrix toStage = Matrix::placing(screen.center() - card.center() * scale, scale, scale, 0);
    const auto at = [&](double top) { return Matrix::translation({margin, top}).then(toStage); };

    picture = {
        {graphics->shape({roundedBox(screen, 0, veil)})},
        {graphics->shape({roundedBox(card, margin, cardPaint), roundedBox(buttonBox, buttonHeight / 2.2, buttonPaint)}),
         toStage},
        {title, at(margin)},
        {message, at(messageTop)},
        {label, at(buttonBox.center().y - label->bounds().height / 2)}};
    // Kept in the stage's pixels, as the positions of pointer events are.
    button = toStage.mapBox(buttonBox);
    laidOutFor = stage;
}

void AlertOverlay::close() {
    // Needs a waiting alert. The callback goes through the mailbox instead of running in the
    // middle of the input handling, and is moved out before its entry is popped.
    if (waiting.front().closed) mailbox->post(std::move(waiting.front().closed));
    waiting.pop_front();
    picture.clear();
    button = {};
    // A press that began on this alert must not click the next one.
    pressedAt.reset();
}

}  // namespace kz
