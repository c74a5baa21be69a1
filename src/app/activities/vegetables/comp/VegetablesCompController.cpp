/*
 * Runs rounds in which jars of vegetables are dragged onto a pizza that slides in and, once
 * complete, slides out again. The model draws what is wanted and fills up the jars with others;
 * the view lays them out and crosses off each right drop. When nothing is left to place, the view
 * clears the stage and its pizzaFinished signal makes the model deal the next round. At level 1
 * the recipes are read from the scene's own sign, so the view must hand them over before the first
 * deal.
 */
#include "app/activities/vegetables/comp/VegetablesCompController.h"

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// Also the way out: resetIngredients sends the finished pizza back to this x, and as only x is
// tweened, y stays the same throughout.
constexpr Point pizzaEntry{1362, 578};
constexpr int pizzaRestX = 611;
constexpr Seconds slideTime = 500ms;

}  // namespace

VegetablesCompModel::VegetablesCompModel()
    : vegetablesList(ActivityContent::themeWords()), vegetablesLeft(vegetablesList), pizzaLeft({}) {
    if (level == 3) additionalRepeatDelay = 5s;
}

void VegetablesCompModel::setNewPizza() {
    const Vegetables wanted = level == 1 ? pizzaLeft.draw() : Vegetables{vegetablesLeft.draw()};
    const std::size_t jarCount = level == 1 ? 7 : 8;
    // The wanted ones go in first, so the right jars are always there, and excluding what is
    // already in keeps the others distinct. A recipe of three leaves room for four others at level
    // 1; a single word leaves room for seven from level 2.
    Vegetables jars = wanted;
    for (DrawPool others(vegetablesList); jars.size() < jarCount;) jars.push_back(others.drawExcept(jars));
    newPizza.dispatch(wanted, jars);
    if (level > 1) announce(wanted.front());
}

VegetablesCompView::VegetablesCompView() : DropView(Aim::thing) {
    startSounds(1, {"ingredient_drag", "new_pizza"});
    ui->child("sign").visible = level == 1;
    ui->child("pin").visible = level > 1;
    // Behind the chef: as he jumps for joy his hat goes over the order card, never under it.
    ui->addChildAt(ui->child("sign"), ui->indexOf(ui->child("character")));
    ui->addChildAt(addMouthForLipSync({491, 428}), ui->indexOf(ui->child("character")) + 1);
}

// Steps the sign through its labels and takes from each the children named after a theme word, so
// other artwork is passed over. The label it stood on is put back at the end.
std::vector<std::vector<std::string>> VegetablesCompView::pizzas() const {
    MovieClip& sign = ui->child("sign");
    const std::string shown = sign.currentLabel();
    std::vector<std::vector<std::string>> all;
    for (const std::string& label : sign.labels()) {
        sign.gotoAndStop(label);
        auto& pizza = all.emplace_back();
        for (const auto& child : sign.children()) {
            const auto& words = ActivityContent::themeWords();
            if (std::ranges::find(words, child->name) != words.end()) pizza.push_back(child->name);
        }
    }
    sign.gotoAndStop(shown);
    return all;
}

void VegetablesCompView::updateNewPizza(const std::vector<std::string>& goodItems,
                                        const std::vector<std::string>& jarList) {
    currentPizzaIngredients = goodItems;
    if (level == 1) ui->child("sign").gotoAndStop(goodItems.front());

    currentPizza = getClip("pizza");
    currentPizza->setPosition(ResolutionTools::pos(pizzaEntry));
    ui->child("pizzaContainer").addChild(currentPizza);
    tween(currentPizza, slideTime).x(posX(pizzaRestX));
    // Replaces the zone of the pizza before, so only the new one takes drops.
    zones = {currentPizza->child("activeZone")};
    SoundManager::play("new_pizza");

    for (const std::string& key : Random::shuffled(jarList)) {
        const auto jar = getClip("jar");
        jar->gotoAndStop(key);
        jar->name = key;
        jar->alpha = 0;
        tween(jar, 300ms).alpha(1);
        // The number of jars offered so far picks the slot: jar0, then jar1 and so on. This needs
        // things to be empty when a round starts, which resetIngredients sees to.
        ui->child("jar" + std::to_string(things.size())).addChild(jar);
        offer(jar);
    }
}

bool VegetablesCompView::fits(const DisplayObject& jar, const DisplayObject&) const {
    // Placed vegetables are erased from the list, so at level 1 those still lacking fit in any
    // order.
    return std::ranges::count(currentPizzaIngredients, jar.name) > 0;
}

void VegetablesCompView::pickedUp(DisplayObject& jar) {
    // Adding the slot again brings it, with its jar, in front of the rest of the scene.
    ui->addChild(jar.parent());
    SoundManager::play("ingredient_drag");
    sayPicked(jar.name);
}

void VegetablesCompView::hoverChanged(DisplayObject&, bool hovered) {
    currentPizza->gotoAndStop(hovered ? "over" : "plain");
}

void VegetablesCompView::droppedRight(DisplayObject& jar, DisplayObject&) {
    onGoodAnswer(droppedAt());
    withdraw(jar);
    jar.removeFromParent();
    // Each topping stays, so the child sees the pizza build up.
    const auto topping = getClip("topping");
    topping->gotoAndStop(jar.name);
    // Counted before the topping is added: with one child there it lands at 0, with two at
    // posX(30).
    topping->x = posX(30) * (currentPizza->child("toppings").numChildren() - 1);
    currentPizza->child("toppings").addChild(topping);
    cookReacts("kiss", level == 1 ? 900ms : 1s);

    std::erase(currentPizzaIngredients, jar.name);
    if (!currentPizzaIngredients.empty()) return;
    level == 1 ? resetIngredients() : after(500ms, [this] { resetIngredients(); });
    // Late enough for the old round to be gone: at level 1 the pizza leaves between 1 s and 1.5 s
    // and the next comes at 2 s; from level 2 it leaves between 0.5 s and 1 s and the next comes
    // at 1.5 s.
    after(level == 1 ? 2s : 1500ms, [this] { pizzaFinished.dispatch(); });
}

void VegetablesCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    onWrongAnswer(droppedAt());
    delayedCall(this, 200ms, [this] { cookReacts("notHappy", 1s); });
}

void VegetablesCompView::cookReacts(const char* label, Seconds time) {
    react(ui->child("character"), label, nullptr, time);
}

void VegetablesCompView::resetIngredients() {
    // The callback holds this pizza itself, as currentPizza is reassigned by the next round.
    tween(currentPizza, slideTime).delay(level == 1 ? 1s : 0s).x(posX(pizzaEntry.x)).then([pizza = currentPizza] {
        pizza->removeFromParent();
    });
    for (const auto& jar : things) tween(jar, 500ms).alpha(0).then([jar] { jar->removeFromParent(); });
    // Comes after the loop, which still needs the list to fade the jars left over.
    withdrawAll();
}

void VegetablesCompController::startDisplayingItems() {
    model->newPizza.add(view.get(), &VegetablesCompView::updateNewPizza);
    model->newItem.add(view.get(), &VegetablesCompView::updateNewItem);
    view->pizzaFinished.add(model.get(), &VegetablesCompModel::setNewPizza);
    // The pool of recipes starts empty, so it is filled before the first draw. The signals are
    // connected earlier still, because setNewPizza dispatches at once.
    model->setPizzas(view->pizzas());
    model->setNewPizza();
}

}  // namespace kz
