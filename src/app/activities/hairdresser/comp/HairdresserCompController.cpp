#include "app/activities/hairdresser/comp/HairdresserCompController.h"

#include <algorithm>
#include <array>
#include <limits>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr int wantedCards = 3, cardCount = 12;
constexpr int rows = cardCount / 4;
constexpr double rowGap = 8;
constexpr Seconds shakeTime = 200ms;
constexpr Seconds clearDelay = 200ms, clearTime = 600ms;
constexpr Seconds yeahAfter = 200ms;
constexpr Seconds nextItemAfter = 1s;
constexpr double shakeWidth = 40;
constexpr Seconds ringShown = 600ms, ringFades = 300ms;
// How far into a card, from its top right corner, the cross of a wrong answer is aimed, as a share of its size: near
// the corner itself it lies between the round portraits, off their faces, and still on the card touched.
constexpr double cornerIn = 0.06;
// Where Olivia stands between the board and the customer, and her scale.
constexpr Point oliviaFeet{900, 712};
constexpr double oliviaScale = 0.8;

// On a screen that shows more of the salon on the right than a 4:3 one, Olivia and the customer stand further from
// the board by a share of it, up to a most: the hint then has room beside her face, under the board's corner, also
// where it is drawn larger for the screen. A 4:3 screen leaves them where the decor draws them.
constexpr double narrowRight = 1193;
constexpr double walkShare = 0.5;
constexpr double furthestWalk = 90;

// How far right of where the decor draws them Olivia and the customer stand, in design units.
double walkRight() {
    return std::clamp(walkShare * (ResolutionTools::seenSpan().second - narrowRight), 0.0, furthestWalk);
}

// Moves Olivia and the customer to their places for this screen and gives back where Olivia's mouth then is.
Point oliviaMouth(Sprite& decor) {
    const double walk = walkRight();
    for (const char* name : {"character", "waiting"}) decor.child(name).x += ResolutionTools::posX(walk);
    return mouthOfPerson(oliviaFeet, oliviaScale) + Point{walk - Constants::IPHONEX_FORMAT_GAP, 0};
}

class HairdresserFindController : public GameController<HairdresserCompView, HairdresserCompModel> {
    void startDisplayingItems() override {
        model->newItem.add(view.get(), &HairdresserCompView::updateNewItem);
        view->goodAnswer.add(this, [this] { after(nextItemAfter, [this] { model->setNewItem(); }); });
        model->setNewItem();
    }
};

class HairdresserMemoryController : public MemoryController {
public:
    HairdresserMemoryController() : MemoryController(make<HairdresserMemoryView>()) {}
};

// On Olivia's face, in front of her and behind the cards.
void giveOliviaHerMouth(Sprite& decor, MovieClip& mouth) {
    decor.addChildAt(mouth, decor.indexOf(decor.child("character")) + 1);
}

}  // namespace

HairdresserMemoryView::HairdresserMemoryView() : MemoryView(hairdresserMemory) {
    giveOliviaHerMouth(*ui, addMouthForLipSync(oliviaMouth(*ui), oliviaScale, MouthType::veryDark));
}

HairdresserCompModel::HairdresserCompModel() : itemsLeft(ActivityContent::themeWords()) {}

void HairdresserCompModel::setNewItem() {
    announce(itemsLeft.draw());
}

HairdresserCompView::HairdresserCompView() : hairdresser(ui->child("character")), cards(make<Sprite>()) {
    cards->name = "cards";
    ui->addChildAt(cards, ui->indexOf(ui->child("board")) + 1);
    layOnBoard(*cards, *ui, getClip("card")->localBounds(), rows, rowGap);
    for (const std::string& label : getClip("icons")->labels()) styles.push_back(label);
    startSounds(1, {"flipCardSound", "yeah"});
    giveOliviaHerMouth(*ui, addMouthForLipSync(oliviaMouth(*ui), oliviaScale, MouthType::veryDark));
}

std::string HairdresserCompView::featureOf(const std::string& key) {
    return key.substr(0, key.find("_hair"));
}

bool HairdresserCompView::hasFeature(const std::string& style, const std::string& feature) {
    std::size_t start = 0;
    while (start <= style.size()) {
        const std::size_t end = std::min(style.find('_', start), style.size());
        if (style.compare(start, end - start, feature) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::string> HairdresserCompView::sharingOnly(const std::vector<std::string>& styles,
                                                          const std::string& feature) {
    std::vector<std::string> with;
    for (const std::string& style : Random::shuffled(styles)) {
        if (hasFeature(style, feature)) with.push_back(style);
    }
    const auto parts = [](const std::string& style) {
        std::vector<std::string> found;
        std::size_t start = 0;
        while (start <= style.size()) {
            const std::size_t end = std::min(style.find('_', start), style.size());
            found.push_back(style.substr(start, end - start));
            start = end + 1;
        }
        return found;
    };
    // Of the three that share nothing but the feature, those in which the fewest two share anything else, first of all
    // their colour, which a child sees before anything: two grey heads of three would be named "grey". Among those
    // alike, the first in the shuffled order.
    constexpr int colourWeight = 10;
    const auto n = std::ssize(with);
    std::vector<std::string> best;
    int bestAlike = std::numeric_limits<int>::max();
    for (std::ptrdiff_t a = 0; a < n; ++a) {
        for (std::ptrdiff_t b = a + 1; b < n; ++b) {
            for (std::ptrdiff_t c = b + 1; c < n; ++c) {
                const std::array three{parts(with[a]), parts(with[b]), parts(with[c])};
                const std::size_t count = std::min({three[0].size(), three[1].size(), three[2].size()});
                int shared = 0, alike = 0;
                for (std::size_t part = 0; part < count; ++part) {
                    const bool all = three[0][part] == three[1][part] && three[0][part] == three[2][part];
                    if (all) {
                        ++shared;
                        continue;
                    }
                    const int pairs = (three[0][part] == three[1][part]) + (three[0][part] == three[2][part]) +
                                      (three[1][part] == three[2][part]);
                    alike += pairs * (part == 0 ? colourWeight : 1);
                }
                if (shared == 1 && alike < bestAlike) {
                    bestAlike = alike;
                    best = {with[a], with[b], with[c]};
                }
            }
        }
    }
    if (!best.empty()) return best;
    with.resize(std::min<std::size_t>(with.size(), wantedCards));
    return with;
}

std::vector<std::string> HairdresserCompView::deal(const std::vector<std::string>& styles, const std::string& feature) {
    std::vector<std::string> with, without;
    for (const std::string& style : Random::shuffled(styles)) {
        auto& pile = hasFeature(style, feature) ? with : without;
        pile.push_back(style);
    }
    if (std::ssize(with) < wantedCards || std::ssize(without) < cardCount - wantedCards) {
        throw std::logic_error("Too few hairstyles with and without " + feature);
    }
    with.resize(wantedCards);
    without.resize(cardCount - wantedCards);
    with.insert(with.end(), without.begin(), without.end());
    return Random::shuffled(std::move(with));
}

void HairdresserCompView::updateNewItem(const std::string& key) {
    ActivityView::updateNewItem(key);
    feature = featureOf(key);
    cardsFound = 0;
    killTweens(cards);
    cards->removeChildren();
    cards->setOpacity(1);
    for (const std::string& style : deal(styles, feature)) {
        auto card = getClip("card");
        card->name = style;
        card->child("turning.imageCard").gotoAndStop("recto");
        auto face = getClip("icons");
        face->gotoAndStop(style);
        card->child("turning.containerIllu").addChild(face);
        card->setPosition(placeOnBoard(cards->numChildren(), card->localBounds(), rowGap));
        card->touchChildren = false;
        card->handCursor = true;
        card->on(Event::click).add(this, [this, touched = card.get()] { touchCard(*touched); });
        cards->addChild(card);
    }
}

Ref<DisplayObject> HairdresserCompView::hintPicture(const std::string& key) const {
    const std::string wanted = featureOf(key);
    // One still to be found first, then one found, then any style with it.
    std::string style;
    for (const bool found : {false, true}) {
        for (const auto& card : cards->children()) {
            const auto* clip = dynamic_cast<const MovieClip*>(card.get());
            if (style.empty() && clip && hasFeature(card->name, wanted) && clip->child("found").visible == found) {
                style = card->name;
            }
        }
    }
    for (const std::string& each : styles) {
        if (style.empty() && hasFeature(each, wanted)) style = each;
    }
    if (style.empty()) return nullptr;
    // The customer's head and hair as on her card, without the card, cut round on its pale blue.
    auto face = getClip("hint");
    face->gotoAndStop(style);
    return face;
}

void HairdresserCompView::touchCard(MovieClip& card) {
    if (!isWanted(card)) {
        const double home = placeOnBoard(cards->indexOf(card), card.localBounds(), rowGap).x;
        const double shake = ResolutionTools::posX(shakeWidth);
        tween(card, shakeTime)
            .through(Tween::Property::x, {home + shake, home - shake, home + shake / 2, home})
            .ease(Ease::linear);
        // The mark of a wrong answer keeps off the faces, so the card itself shows that it was the one.
        MovieClip& ring = card.child("wrongRing");
        killTweens(ring);
        ring.visible = true;
        ring.setOpacity(1);
        tween(ring, ringFades).delay(ringShown).alpha(0).then([&ring] { ring.visible = false; });
        onWrongAnswer(topCorner(card));
        react(hairdresser, "wrongAnswer", nullptr, personFaceTime);
        return;
    }
    card.on(Event::click).remove(this);
    card.handCursor = false;
    card.child("turning.imageCard").gotoAndStop("verso");
    card.child("turning.containerIllu").visible = false;
    card.child("found").visible = true;
    SoundManager::play("flipCardSound");
    if (++cardsFound < wantedCards) return;
    onGoodAnswer(card);
    react(hairdresser, "goodAnswer", nullptr, personFaceTime);
    tween(cards, clearTime).delay(clearDelay).alpha(0).then([this] { cards->removeChildren(); });
    after(yeahAfter, [] { SoundManager::play("yeah"); });
}

Rect HairdresserCompView::topCorner(const MovieClip& card) {
    // The cross comes beside this point of the card, off the customer's face: on the card that was touched, not beside
    // it over the wall.
    const Rect box = card.stageBounds();
    const Point at{box.right() - box.width * cornerIn, box.y + box.height * cornerIn};
    return {at.x - 1, at.y - 1, 2, 2};
}

std::vector<Rect> HairdresserCompView::keptClearOfHint() const {
    std::vector<Rect> shown;
    for (const auto& card : cards->children()) {
        if (card->visible) shown.push_back(card->stageBounds());
    }
    return shown;
}

void HairdresserCompView::finish() {
    for (const auto& card : cards->children()) card->on(Event::click).remove(this);
}

Ref<ActivityController> buildHairdresserComp() {
    if (AccountManager::currentActivityLevel == 1) return make<HairdresserMemoryController>();
    return make<HairdresserFindController>();
}

}  // namespace kz
