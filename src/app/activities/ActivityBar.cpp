#include "app/activities/ActivityBar.h"

#include <algorithm>

#include "app/KivoZam.h"
#include "app/model/constants/Constants.h"
#include "app/sprites/Button.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr Color hurryColor = 0xC72229;
constexpr int hurrySeconds = 5;
// Between the word-book and quit buttons, so that a finger that misses the book does not quit.
constexpr int buttonGap = 18;

}  // namespace

ActivityBar::ActivityBar() : ui(global::getMCInterface("ActivityInterfaceUI")), hints(make<Sprite>()) {
    addChild(ui);
    addChild(hints);
    layOut();
    KivoZam::getInstance().onRelayout.add(this, &ActivityBar::layOut);
    showTime(std::to_string(Constants::ACTIVITY_DURATION));
    ui->child("timeScoreInterface").setTouchEnabled(false);
    ui->child("btnQuit").on(Event::click).add(this, &ActivityBar::askToQuit);
    ui->child("btnKivoBook").on(Event::click).add(this, [this] { kivoBookClicked.dispatch(); });
}

void ActivityBar::layOut() {
    MovieClip& quit = ui->child("btnQuit");
    MovieClip& book = ui->child("btnKivoBook");
    MovieClip& panel = ui->child("timeScoreInterface");
    ResolutionTools::align(panel, ResolutionTools::TOP, 28);
    // The buttons are taller than the panel: level with its middle, they reach no lower than it lets them.
    for (MovieClip* button : {&quit, &book}) ResolutionTools::align(*button, ResolutionTools::TOP, 18);
    ResolutionTools::align(quit, ResolutionTools::RIGHT, 25);
    ResolutionTools::align(panel, ResolutionTools::LEFT, 45);
    // On a very wide screen the bar stays over the scene instead of following the edges.
    const double inset = ResolutionTools::sideInset();
    panel.x += inset;
    quit.x -= inset;
    book.x = quit.x - ResolutionTools::posX(buttonGap) - book.width();
    hints->setPosition(book.position());
}

std::vector<Rect> ActivityBar::covered() const {
    std::vector<Rect> boxes;
    for (const char* part : {"btnQuit", "btnKivoBook", "timeScoreInterface"}) {
        boxes.push_back(ui->child(part).stageBounds());
    }
    return boxes;
}

void ActivityBar::showButtons(bool shown) {
    for (const char* button : {"btnQuit", "btnKivoBook"}) ui->child(button).visible = shown;
}

void ActivityBar::showTime(const std::string& seconds) {
    TextField& field = ui->textField("timeScoreInterface.countdown");
    field.setText(seconds);
    if (std::stoi(seconds) <= hurrySeconds) field.setTextColor(hurryColor);
}

void ActivityBar::showScore(int goodAnswers) {
    ui->textField("timeScoreInterface.score").setText(std::to_string(goodAnswers));
}

void ActivityBar::addHint(const Ref<DisplayObject>& bubble) {
    hints->addChild(bubble);
}

Rect ActivityBar::wordBook() const {
    // What is drawn of it, not the wider zone that takes a finger that misses it.
    const DisplayObject& book = ui->child("btnKivoBook");
    const auto* button = dynamic_cast<const Button*>(&book);
    return button ? book.stageMatrix().mapBox(button->artBounds()) : book.stageBounds();
}

void ActivityBar::askToQuit() {
    if (popUpQuitConfirm) return;
    popUpQuitConfirm = add<QuitPopUp>("PopUps.exitActivity_desc");
    popUpQuitConfirm->answered.add(this, [this](bool yes) {
        removeChild(std::exchange(popUpQuitConfirm, nullptr));
        quitAnswered.dispatch(yes);
    });
    quitAsked.dispatch();
}

}  // namespace kz
