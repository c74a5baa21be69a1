#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>

#include "app/activities/ActivityCatalogue.h"
#include "app/activities/ActivityController.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/alphabet/exp/AlphabetExpView.h"
#include "app/activities/hairdresser/comp/HairdresserCompController.h"
#include "app/activities/numbers020/comp/Numbers020CompModel.h"
#include "app/activities/numbers2050/exp/Numbers2050ExpModel.h"
#include "app/activities/speaking/ExpView.h"
#include "app/activities/time/comp/TimeCompController.h"
#include "app/activities/toys/exp/ToysExpView.h"
#include "app/activities/transportations/exp/TransportationsExpView.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

// A player may know the word asked for; a child has only the scene. Each of these checks that the two agree.
struct SceneCheck {
    const char* theme;
    void (*expectShown)(const MovieClip& decor, const std::string& key);
    // One that lists the theme; without it, Spanish if it does, else English.
    const char* edition = nullptr;
};

void expectNumber(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.textField("scale.weighResult.weigh").text(),
              std::to_string(Numbers020CompModel::getIntFromString(key)));
    EXPECT_GT(decor.child("scale.weighResult").alpha, 0.99);
    EXPECT_EQ(decor.child("scale.bag").currentFrame(), key == "zero" ? 2 : 1);
    // Nothing but the number is shown for 0: the plate stays bare.
    if (key == "zero") {
        EXPECT_TRUE(decor.child("scale.bag").localBounds().isEmpty());
    }
}

// The fruit to name stands alone on its stand; the two others share the tray, nearer each other than to it.
void expectOddFruit(const MovieClip& decor, const std::string& key) {
    std::optional<double> stand;
    std::vector<double> odd;
    std::vector<std::pair<std::string, double>> pair;
    for (const auto& child : decor.get<Sprite>("fruitsContainer.fruitSprite").children()) {
        const auto& clip = dynamic_cast<MovieClip&>(*child);
        if (clip.name == "stand") {
            stand = clip.x;
        } else if (clip.name != "tray") {
            if (clip.currentLabel() == key) {
                odd.push_back(clip.x);
            } else {
                pair.emplace_back(clip.currentLabel(), clip.x);
            }
        }
    }
    ASSERT_EQ(odd.size(), 1U);
    ASSERT_EQ(pair.size(), 2U);
    ASSERT_TRUE(stand);
    EXPECT_EQ(pair.front().first, pair.back().first);
    EXPECT_EQ(odd.front(), *stand);
    const double together = std::abs(pair.front().second - pair.back().second);
    for (const auto& other : pair) EXPECT_GT(std::abs(other.second - odd.front()), 1.5 * together);
}

void expectPaint(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("paint").currentLabel(), key);
    EXPECT_EQ(decor.child("paint").alpha, 1);
    EXPECT_EQ(decor.child("paintingContainer").numChildren(), 1);
}

void expectBarePart(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("robotContainer").numChildren(), 1);
    EXPECT_EQ(decor.child("robotContainer." + key).x, ResolutionTools::posX(672));
    EXPECT_TRUE(decor.child("robotContainer." + key + "." + key).isShown());
}

// The pot of paint for the part has come to a stop on the dressing table, beside a face that has that part still bare
// and no mark on it.
void expectPaintPot(const MovieClip& decor, const std::string& key) {
    const MovieClip& pot = decor.child("potContainer." + key);
    EXPECT_EQ(pot.currentLabel(), key);
    EXPECT_EQ(pot.alpha, 1);
    EXPECT_EQ(pot.x, ResolutionTools::posX(610));
    ASSERT_EQ(decor.child("modelContainer").numChildren(), 1);
    const auto& face = dynamic_cast<const MovieClip&>(decor.child("modelContainer").childAt(0));
    EXPECT_FALSE(face.child(key).isShown());
    EXPECT_EQ(face.find("focus"), nullptr);
    EXPECT_LT(pot.stageBounds().x, face.stageBounds().x);
}

// The thing lies on the sand before the wheelbarrow, where the walk brought it, and is not in the barrow yet.
void expectThingAhead(const MovieClip& decor, const std::string& key) {
    const MovieClip& thing = decor.child(key);
    EXPECT_EQ(thing.currentLabel(), key);
    EXPECT_EQ(thing.alpha, 1);
    EXPECT_NEAR(thing.x, ResolutionTools::posX(910), 1);
    EXPECT_GT(thing.stageBounds().center().x, decor.child("wheelbarrow").stageBounds().right());
}

void expectPatient(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("xray").currentLabel(), key);
    EXPECT_EQ(decor.child("xray").alpha, 1);
    const MovieClip& patient = decor.child("animalContainer." + key);
    EXPECT_EQ(patient.currentLabel(), key + "sick");
    for (const auto& treated : decor.get<Sprite>("animalContainer.animalQueue").children()) {
        EXPECT_GT(treated->stageBounds().x, patient.stageBounds().right());
    }
}

void expectPhoto(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("photo").currentLabel(), key);
    EXPECT_EQ(decor.child("photo").alpha, 1);
    EXPECT_EQ(decor.child("flash").currentLabel(), "rest");
}

void expectBox(const MovieClip& decor, const std::string& key) {
    const auto& boxes = decor.get<Sprite>("boxContainer").children();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(dynamic_cast<const MovieClip&>(*boxes.front()).currentLabel(), key);
    EXPECT_EQ(boxes.front()->alpha, 1);
}

// His head, wherever the pose of the moment holds it.
DisplayObject* headWithin(DisplayObject& object) {
    if (!object.visible) return nullptr;
    if (object.name == "head") return &object;
    if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            if (DisplayObject* found = headWithin(*child)) return found;
        }
    }
    return nullptr;
}

// The least room between the right of a face and the left of a thing beside it, row by row, in pixels of the stage.
double roomRightOf(DisplayObject& face, DisplayObject& thing) {
    const Rect area = face.stageBounds().united(thing.stageBounds());
    const auto drawn = [&area](DisplayObject& object) {
        BitmapData pixels(static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height)));
        pixels.draw(Ref<DisplayObject>(&object), object.stageMatrix().then(Matrix::translation(area.topLeft() * -1)));
        return pixels;
    };
    const BitmapData faces = drawn(face);
    const BitmapData things = drawn(thing);
    const auto opaque = [](const BitmapData& pixels, int x, int y) { return (pixels.pixel(x, y) >> 24) > 0x20; };
    double room = area.width;
    for (int y = 0; y < faces.height(); ++y) {
        int faceRight = -1;
        for (int x = 0; x < faces.width(); ++x) {
            if (opaque(faces, x, y)) faceRight = x;
        }
        int thingLeft = -1;
        for (int x = 0; x < things.width() && thingLeft < 0; ++x) {
            if (opaque(things, x, y)) thingLeft = x;
        }
        if (faceRight >= 0 && thingLeft >= 0) room = std::min(room, 1.0 * (thingLeft - faceRight));
    }
    return room;
}

// Held up in the beachcomber's fist at full size, not on its way to the bin: the foot of its drawing, wherever that
// ends in its picture's box, ends under his fingers, and they close over the drawing rather than beside it. He may hold
// a thing by its near side, so that it stands clear of his face, but not by the air next to it.
void expectHeldPiece(const MovieClip& decor, const std::string& key) {
    MovieClip& piece = decor.child("char.item");
    EXPECT_EQ(piece.currentLabel(), key);
    EXPECT_EQ(piece.alpha, 1);
    EXPECT_NEAR(piece.scaleX, 1, 0.01);
    EXPECT_LT(piece.stageBounds().right(), decor.child("bin").stageBounds().x);
    const DisplayObject& fingers = decor.child("char.grip");
    ASSERT_TRUE(fingers.isShown());
    const Rect box = piece.localBounds();
    BitmapData pixels(static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height)));
    pixels.draw(Ref<DisplayObject>(&piece), Matrix::translation(box.topLeft() * -1));
    const Rect drawn = pixels.opaqueBounds();
    const Rect fist = fingers.stageBounds();
    const double footY = piece.localToGlobal({box.x, box.y + drawn.bottom() - 2}).y;
    EXPECT_GT(footY, fist.y) << key << " does not reach his fist";
    EXPECT_LT(footY, fist.bottom()) << key << " hangs below his fist";
    // At least a quarter of the middle of his fist, counted in the picture's pixels, is drawing.
    const Point from = piece.globalToLocal({fist.x + fist.width / 4, fist.y + fist.height / 4}) - box.topLeft();
    const Point to =
        piece.globalToLocal({fist.right() - fist.width / 4, fist.bottom() - fist.height / 4}) - box.topLeft();
    int under = 0;
    int drawnUnder = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            ++under;
            if ((pixels.pixel(x, y) >> 24) > 0x20) ++drawnUnder;
        }
    }
    ASSERT_GT(under, 0);
    EXPECT_GE(drawnUnder * 4, under) << key << " is not in his fist: " << drawnUnder << " of " << under << " pixels";
    // Clear of his face by more than his head moves when he shakes it: 10 design units, 20 of his own.
    DisplayObject* head = headWithin(decor.child("char"));
    ASSERT_TRUE(head);
    const double shake = 20 * head->stageMatrix().a;
    EXPECT_GT(roomRightOf(*head, piece), shake) << key << " is against his face";
}

// The drawing on the easel is of the word, and drawn in full.
void expectDrawing(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("drawing").currentLabel(), key);
    EXPECT_EQ(decor.child("drawing").alpha, 1);
}

// The alarm clock shows the time in digits, over the one clock on the counter, which is the one of that time.
void expectClock(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.textField("alarmClock.text").text(), TimeCompModel::digitalTime(decor, key));
    int clocks = 0;
    for (const auto& child : decor.children()) {
        const auto* clock = dynamic_cast<const MovieClip*>(child.get());
        if (!clock || clock->clipName() != "time_exp_clock") continue;
        ++clocks;
        EXPECT_EQ(clock->currentLabel(), key);
        EXPECT_TRUE(clock->isShown());
    }
    EXPECT_EQ(clocks, 1);
}

// The hiding place that the hunter has reached holds the balloon with the number, still tied to its eggs.
void expectBalloon(const MovieClip& decor, const std::string& key) {
    const auto& places = decor.get<Sprite>("hiddingPlacesContainer");
    const auto& place = dynamic_cast<const MovieClip&>(*places.children().back());
    const int number = Numbers2050ExpModel::getIntFromString(key);
    EXPECT_EQ(place.textField("balloon.eggNumber").text(), std::to_string(number));
    EXPECT_EQ(place.child("balloon").y, 0);
    EXPECT_EQ(place.child("balloon").currentFrame(), number < 40 ? 1 : 2);
    EXPECT_NEAR(places.x + place.x, ResolutionTools::posX(863), 1) << "where the hunter stops";
}

// Timothy holds up the photo of the hobby.
void expectHobbyPhoto(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("character.photo").currentLabel(), key);
    EXPECT_EQ(decor.child("character.photo").alpha, 1);
    EXPECT_EQ(decor.child("character").currentLabel(), "showPhotos");
}

// Only the dark shape of the animal met shows, until it is named.
void expectAnimalShape(const MovieClip& decor, const std::string& key) {
    const Sprite& items = decor.get<Sprite>("itemContainer");
    const auto& met = dynamic_cast<const MovieClip&>(items.childAt(items.numChildren() - 1));
    EXPECT_EQ(met.name, key);
    EXPECT_EQ(met.child(key + "shape").currentLabel(), key + "_shape");
    EXPECT_EQ(met.child(key + "shape").alpha, 1);
    EXPECT_EQ(met.child(key).alpha, 0);
    // Under both, what the animal is met on: the orca, a sea animal, comes up through open water, not the snow.
    const MovieClip& ground = met.child(key + "ground");
    EXPECT_EQ(&met.childAt(0), &ground);
    EXPECT_EQ(ground.currentLabel(), key);
    if (key == "killer_whale") {
        EXPECT_GT(ground.width(), 200);
    }
}

// The animal met sits in its trap, still shut.
void expectTrappedAnimal(const MovieClip& decor, const std::string& key) {
    const Sprite& items = decor.get<Sprite>("itemContainer");
    const auto& met = dynamic_cast<const MovieClip&>(items.childAt(items.numChildren() - 1));
    EXPECT_EQ(met.name, key);
    EXPECT_EQ(met.child("trap").currentFrame(), 1);
    EXPECT_EQ(met.child("animal").currentLabel(), "rest");
    EXPECT_EQ(met.alpha, 1);
}

// Risen over the planet's horizon into the screen, upright and whole, and alone there.
void expectRisenThing(const MovieClip& decor, const std::string& key) {
    const auto& things = decor.get<Sprite>("itemHolder").children();
    ASSERT_EQ(things.size(), 1U);
    const auto& thing = dynamic_cast<const MovieClip&>(*things.front());
    EXPECT_EQ(thing.currentLabel(), key);
    EXPECT_NEAR(thing.scaleX, 1, 0.01);
    EXPECT_NEAR(thing.rotation + thing.parent()->rotation, 0, 0.01);
    const Rect bounds = thing.stageBounds();
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    EXPECT_EQ(bounds.intersected(screen), bounds) << bounds.y << " " << bounds.bottom();
}

// The animal stands at its trough before the farmer, still unfed.
void expectHungryAnimal(const MovieClip& decor, const std::string& key) {
    const MovieClip& lane = decor.child("animalContainer");
    const MovieClip& animal = lane.child(key);
    EXPECT_EQ(animal.currentLabel(), key);
    EXPECT_NEAR(animal.x + lane.x, ResolutionTools::posX(640), 1);
    EXPECT_FALSE(animal.child("rightFood").visible);
    EXPECT_FALSE(animal.child("wrongFood").visible);
}

// The vehicle asked for stands alone at the checkpoint, in its own lane, still without its ticket: what flies is in
// the air, never on the road, and a child on skates, a skateboard or a bike on the footpath beside it.
void expectVehicle(const MovieClip& decor, const std::string& key) {
    std::vector<const MovieClip*> vehicles;
    for (const auto& lane : decor.get<Sprite>("lanes").children()) {
        for (const auto& child : decor.get<Sprite>(lane->name).children()) {
            vehicles.push_back(dynamic_cast<const MovieClip*>(child.get()));
        }
    }
    ASSERT_EQ(vehicles.size(), 1U);
    const MovieClip& vehicle = *vehicles.front();
    EXPECT_EQ(vehicle.clipName(), "transportations_exp_" + key);
    EXPECT_EQ(vehicle.parent()->name, checkpointLane(decor, key));
    if (key == "plane" || key == "helicopter") {
        EXPECT_LT(vehicle.parent()->y, decor.child("character").y / 2);
    }
    // A child who rides never stands in the lane of the motor traffic.
    if (key == "roller_skates" || key == "skateboard" || key == "bike") {
        EXPECT_NE(vehicle.parent()->name, checkpointLane(decor, "car")) << key;
    }
    EXPECT_EQ(vehicle.x, ResolutionTools::posX(900));
    EXPECT_FALSE(vehicle.child("anim.ticket").isShown());
    // On its way on, it passes behind Kevin, who stands on the pavement in front of the road, or under the pavement
    // inside the tunnel below him: never through him. What flies passes well over his head.
    const Rect drawn = vehicle.child("anim").stageBounds();
    const Rect kevin = decor.child("character").stageBounds();
    const bool flies = key == "plane" || key == "helicopter";
    if (key == "subway") {
        const Rect tunnel = decor.child("tunnel").stageBounds();
        EXPECT_LE(tunnel.x, kevin.x);
        EXPECT_TRUE(drawn.y >= tunnel.y && drawn.bottom() <= tunnel.bottom()) << drawn.y << " " << drawn.bottom();
    } else if (flies) {
        EXPECT_LT(drawn.bottom(), kevin.y - 0.02 * stage().size().height) << key << " " << drawn.bottom();
    } else {
        const auto layer = [&](const DisplayObject* part) {
            const auto children = decor.children();
            return std::ranges::find(children, part, [](const auto& child) { return child.get(); }) - children.begin();
        };
        EXPECT_LT(layer(vehicle.parent()), layer(decor.find<DisplayObject>("character"))) << key;
    }
    // It stops at the checkpoint's red light, a road vehicle short of its post.
    EXPECT_EQ(decor.child("signal").currentLabel(), "stop");
    if (vehicle.parent()->name == checkpointLane(decor, "car")) {
        EXPECT_LT(drawn.right(), decor.child("signal").stageBounds().x) << key;
    }
}

// The thing that the walker has reached shows the word, at the place where every walk ends.
void expectThingReached(const MovieClip& decor, const std::string& key) {
    const auto& things = decor.get<Sprite>("itemContainer");
    const auto& thing = dynamic_cast<const MovieClip&>(*things.children().back());
    EXPECT_EQ(thing.currentLabel(), key);
    EXPECT_TRUE(thing.isShown());
    EXPECT_NEAR(things.x + thing.x, 0, 1);
}

// Luke has swum up to the animal asked for, the newest in the water.
void expectSeaAnimal(const MovieClip& decor, const std::string& key) {
    const Sprite& items = decor.get<Sprite>("itemContainer");
    const auto& met = items.childAt(items.numChildren() - 1);
    EXPECT_EQ(met.name, key);
    EXPECT_EQ(met.alpha, 1);
}

// The animal stands alone in front of the truck.
void expectAnimalAhead(const MovieClip& decor, const std::string& key) {
    const MovieClip& animal = decor.child("animalContainer." + key + ".animal");
    EXPECT_EQ(animal.currentLabel(), key);
    EXPECT_TRUE(animal.isShown());
    EXPECT_NEAR(animal.stageBounds().center().x, decor.child("truck").stageBounds().right() + 200, 200);
}

// The costume stands alone on the belt in front of the elf, whole.
void expectCostumeOnBelt(const MovieClip& decor, const std::string& key) {
    const auto& belt = decor.get<Sprite>("itemContainer").children();
    ASSERT_EQ(belt.size(), 1U);
    const auto& costume = dynamic_cast<const MovieClip&>(*belt.front());
    EXPECT_EQ(costume.currentLabel(), key);
    EXPECT_EQ(costume.x, ResolutionTools::posX(796));
    EXPECT_EQ(costume.alpha, 1);
}

// The thing to name stands on its stand where every walk ends, not yet faded away.
void expectThingOnStand(const MovieClip& decor, const std::string& key) {
    const auto& things = decor.get<Sprite>("itemContainer");
    const auto& thing = dynamic_cast<const MovieClip&>(*things.children().back());
    EXPECT_EQ(thing.currentLabel(), key);
    EXPECT_EQ(thing.alpha, 1);
    EXPECT_NEAR(things.x + thing.x, ResolutionTools::posX(800), 1);
}

// The fish asked for swims alone under the boat.
void expectFish(const MovieClip& decor, const std::string& key) {
    const Sprite& water = decor.get<Sprite>("fishContainer");
    ASSERT_EQ(water.numChildren(), 1);
    EXPECT_EQ(water.childAt(0).name, key);
    EXPECT_TRUE(water.childAt(0).isShown());
}

// The globe has stopped turning on the country, shown in its colours.
void expectCountryOnTheGlobe(const MovieClip& decor, const std::string& key) {
    const MovieClip& globe = decor.child("globe");
    EXPECT_EQ(globe.currentLabel(), key + "_color");
    EXPECT_FALSE(globe.isPlaying());
}

// On the easel, everyone in the painting is coloured in but the person asked for, who is only drawn.
void expectUncoloured(const MovieClip& decor, const std::string& key) {
    const auto& container = decor.get<Sprite>("paintingContainer");
    ASSERT_EQ(container.numChildren(), 1);
    const auto& painting = dynamic_cast<const MovieClip&>(container.childAt(0));
    EXPECT_EQ(painting.x, ResolutionTools::posX(430));
    int uncoloured = 0;
    for (const auto& child : painting.children()) {
        const auto* person = dynamic_cast<const Sprite*>(child.get());
        if (!person || child->name.find("instance") != std::string::npos || child->name == "splash") continue;
        const bool drawnOnly = person->childAt(1).alpha == 0;
        EXPECT_EQ(drawnOnly, person->childAt(0).isShown()) << child->name;
        if (drawnOnly) {
            ++uncoloured;
            EXPECT_EQ(child->name, key);
        }
    }
    EXPECT_EQ(uncoloured, 1);
}

// The clients think of the dish asked for, alone in their bubble; the pizza maker and the tailor wish for what is asked
// in the same way.
void expectWishedDish(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("bubble").alpha, 1);
    const Sprite& wish = decor.get<Sprite>("bubble.illuContainer");
    ASSERT_EQ(wish.numChildren(), 1);
    EXPECT_EQ(wish.childAt(0).name, key);
}

// The newest building on the street is the one asked for, and the truck has driven up to it.
void expectBuilding(const MovieClip& decor, const std::string& key) {
    const auto& street = decor.get<Sprite>("buildingContainer");
    const auto& building = dynamic_cast<const MovieClip&>(*street.children().back());
    EXPECT_EQ(building.currentLabel(), key);
    EXPECT_TRUE(building.isShown());
    EXPECT_NEAR(street.x + building.x, 0, 1);
}

// The room the boy has walked into is the last, still lit, with its key.
void expectRoomWithKey(const MovieClip& decor, const std::string& key) {
    const auto& rooms = decor.get<Sprite>("roomContainer");
    ASSERT_EQ(rooms.numChildren(), 1);
    const auto& room = dynamic_cast<const MovieClip&>(*rooms.children().back());
    EXPECT_EQ(room.currentLabel(), key);
    // The attic under the roof of a house with a floor below it, the garden out of doors beside a house and within no
    // walls; every other room in the one-storey house.
    const bool attic = key == "attic", garden = key == "garden";
    EXPECT_EQ(room.child("atticFront").isShown(), attic);
    EXPECT_EQ(room.child("houseFront").isShown(), !attic && !garden);
    if (garden) {
        EXPECT_TRUE(room.child("gardenFront").isShown());
    }
    EXPECT_TRUE(room.child("key").hasLabel("takeKey"));
    EXPECT_EQ(room.child("key").currentLabel(), "rest") << "the key shows only once it is earned";
    EXPECT_FALSE(room.child("lightsOff").isShown());
    EXPECT_TRUE(Rect(0, 0, stage().size().width, stage().size().height).contains(room.stageBounds().center()));
}

// The classroom before the lift is the newest, and it has stopped where every classroom stops.
void expectClassroomAtTheLift(const MovieClip& decor, const std::string& key) {
    const MovieClip* newest = nullptr;
    for (const auto& child : decor.children()) {
        const auto* layer = dynamic_cast<const Sprite*>(child.get());
        if (!layer || dynamic_cast<const MovieClip*>(layer)) continue;
        for (const auto& room : layer->children()) newest = dynamic_cast<const MovieClip*>(room.get());
    }
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->clipName(), "schoolSubjects_exp_room");
    EXPECT_EQ(newest->currentLabel(), key);
    EXPECT_NEAR(newest->parent()->y + newest->y, ResolutionTools::posY(111), 1);
}

// The newest snowman wears the garment asked for and stands still in front of the child.
void expectSnowman(const MovieClip& decor, const std::string& key) {
    const MovieClip* snowman = nullptr;
    for (const auto& child : decor.children()) {
        const auto* clip = dynamic_cast<const MovieClip*>(child.get());
        if (clip && clip->clipName() == "winterClothes_exp_snowman") snowman = clip;
    }
    ASSERT_TRUE(snowman);
    EXPECT_EQ(snowman->currentLabel(), key);
    EXPECT_TRUE(snowman->isShown());
    EXPECT_EQ(snowman->position(), ResolutionTools::pos({438, -14}));
}

// Santa has walked up to the signpost of the toy asked for.
void expectToySign(const MovieClip& decor, const std::string& key) {
    const auto& signs = decor.get<Sprite>(toysWalk.itemContainer);
    const auto& sign = dynamic_cast<const MovieClip&>(*signs.children().back());
    EXPECT_EQ(sign.child("sign.toy").currentLabel(), key);
    EXPECT_TRUE(sign.child("sign.toy").isShown());
    EXPECT_NEAR(signs.x + sign.x, ResolutionTools::posX(toysWalk.firstItemAt.x - toysWalk.firstWalk.distance), 1);
}

// Oliver has come to rest in front of the thing that blocks his way, the newest on the slope: it stands whole, below
// him and on the screen.
void expectObstacle(const MovieClip& decor, const std::string& key) {
    const auto& items = decor.get<Sprite>("items");
    ASSERT_GT(items.numChildren(), 0);
    const auto& thing = dynamic_cast<const MovieClip&>(items.childAt(items.numChildren() - 1));
    EXPECT_EQ(thing.currentLabel(), key);
    EXPECT_EQ(thing.alpha, 1);
    const Rect skier = decor.child("character").stageBounds();
    const Rect shown = thing.stageBounds();
    EXPECT_GT(shown.center().y, skier.center().y);
    EXPECT_LT(std::abs(shown.center().x - skier.center().x), skier.width / 2);
    EXPECT_LT(shown.bottom(), stage().size().height);
}

// William has walked up to the book with the letter asked for on it.
void expectLetteredBook(const MovieClip& decor, const std::string& key) {
    const auto& books = decor.get<Sprite>(alphabetWalk.itemContainer);
    const auto& book = dynamic_cast<const MovieClip&>(*books.children().back());
    EXPECT_EQ(book.textField("letter").text(), key);
    EXPECT_TRUE(book.isShown());
    EXPECT_NEAR(books.x + book.x, ResolutionTools::posX(alphabetWalk.firstItemAt.x - alphabetWalk.firstWalk.distance),
                1);
}

// Flora shows the landscape asked for in black and white, not yet in colour.
void expectGreyPainting(const MovieClip& decor, const std::string& key) {
    const MovieClip& grey = decor.child("studio.canvas.paintingBW");
    EXPECT_EQ(grey.currentLabel(), key);
    EXPECT_EQ(grey.alpha, 1);
    EXPECT_EQ(decor.child("studio.canvas.paintingColor").alpha, 0);
}

// The television shows the weather to say, and one city of the map waits for it: ringed, its weather not yet shown,
// Tom's stick turned to it.
void expectWeatherOnTelevision(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("television").currentLabel(), key);
    EXPECT_EQ(decor.child("television").alpha, 1);
    int marked = 0;
    for (const auto& child : decor.child("map").children()) {
        const auto& city = dynamic_cast<const MovieClip&>(*child);
        if (!city.child("marker").visible) continue;
        ++marked;
        EXPECT_EQ(city.child("weather").currentLabel(), key);
        EXPECT_EQ(city.child("weather").alpha, 0);
        EXPECT_EQ(decor.child("presenter").currentLabel(), city.name) << "Tom's stick points elsewhere";
    }
    EXPECT_EQ(marked, 1);
}

// The thing asked for is on the teacher's desk or the floor before it, in full, and not in its place as well. Its
// drawing ends on the spot it stands on, where many a picture ends well above the bottom of its box.
void expectThingOnTheDesk(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("asked").currentLabel(), key);
    EXPECT_EQ(decor.child("asked").alpha, 1);
    EXPECT_FALSE(decor.child("classroom").child(key).visible);
    MovieClip& spot = decor.child("asked.spot");
    const Rect box = spot.localBounds();
    BitmapData pixels(static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height)));
    pixels.draw(Ref<DisplayObject>(&spot), Matrix::translation(box.topLeft() * -1));
    EXPECT_NEAR(box.y + pixels.opaqueBounds().bottom(), 0, 1.5) << key << " stands in the air or sinks in";
}

// The thing asked for has come alive, and it alone.
void expectBathroomMonster(const MovieClip& decor, const std::string& key) {
    for (const auto& child : decor.get<Sprite>("bathroomAssets").children()) {
        const auto& thing = dynamic_cast<const MovieClip&>(*child);
        EXPECT_EQ(thing.currentLabel() == "monster", thing.name == key) << thing.name;
    }
}

// Amelia's thought bubble shows the thing she wishes for.
void expectWish(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("bedroom.girl.bubble.imageClips").currentLabel(), key);
    EXPECT_EQ(decor.child("bedroom.girl.bubble").alpha, 1);
}

// The goblin has risen behind Connie's table holding the ingredient asked for.
void expectGoblinHolding(const MovieClip& decor, const std::string& key) {
    const MovieClip& goblin = decor.child("goblin");
    EXPECT_EQ(goblin.currentLabel(), "show");
    EXPECT_TRUE(goblin.isShown());
    EXPECT_EQ(goblin.child("rise.goblin.item").currentLabel(), key);
    EXPECT_TRUE(goblin.child("rise.goblin.item").isShown());
}

// Three customers sit before the mirrors, in them and seen from behind, and each has the kind of hair asked for.
void expectCustomers(const MovieClip& decor, const std::string& key) {
    const std::string feature = HairdresserCompView::featureOf(key);
    for (const int index : {0, 1, 2}) {
        const MovieClip& mirror = decor.child("mirrors.mirror" + std::to_string(index));
        const MovieClip& back = decor.child("back" + std::to_string(index));
        EXPECT_TRUE(HairdresserCompView::hasFeature(mirror.currentLabel(), feature)) << mirror.currentLabel();
        EXPECT_EQ(back.currentLabel(), mirror.currentLabel());
        EXPECT_EQ(mirror.alpha, 1);
        EXPECT_NEAR(back.y, ResolutionTools::posY(698), 1);
    }
}

// The sign over the open stage shows the job, and the one actor under it still waits in plain clothes.
void expectJobToPlay(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("icons").currentLabel(), key);
    EXPECT_TRUE(decor.child("icons").isShown());
    EXPECT_NEAR(decor.child("icons").scaleX, 1, 0.01);
    EXPECT_EQ(decor.child("curtain").currentLabel(), "open");
    const auto& actors = decor.get<Sprite>("actors").children();
    ASSERT_EQ(actors.size(), 1U);
    EXPECT_EQ(dynamic_cast<const MovieClip&>(*actors.front()).clipName(), "jobs_exp_jobs_char_" + key);
    EXPECT_EQ(dynamic_cast<const MovieClip&>(*actors.front()).currentLabel(), "nu");
}

// The curtains stand open on one musician, with the instrument, still at rest.
void expectMusician(const MovieClip& decor, const std::string& key) {
    const auto& musicians = decor.get<Sprite>("musicianContainer").children();
    ASSERT_EQ(musicians.size(), 1U);
    const auto& musician = dynamic_cast<const MovieClip&>(*musicians.front());
    EXPECT_EQ(musician.clipName(), "music_exp_" + key);
    EXPECT_EQ(musician.currentFrame(), 1);
    EXPECT_NEAR(decor.child("curtainLeft").x, ResolutionTools::posX(315), 1);
    EXPECT_NEAR(decor.child("curtainRight").x, ResolutionTools::posX(1045), 1);
}

// The television of the film set shows the actor about to do what is asked, at rest, and nothing else: the action
// is played on it once it is named.
void expectActionOnMonitor(const MovieClip& decor, const std::string& key) {
    const Sprite& shown = decor.get<Sprite>("tv.actorContainerTV");
    ASSERT_EQ(shown.numChildren(), 1);
    EXPECT_EQ(shown.childAt(0).name, key);
    EXPECT_FALSE(dynamic_cast<const MovieClip&>(shown.childAt(0)).child("anim").isPlaying());
    EXPECT_EQ(decor.child("tv").alpha, 1);
}

// The cat is shown in the pose of the word, and the bat of a skip is gone.
void expectCatPose(const MovieClip& decor, const std::string& key) {
    EXPECT_EQ(decor.child("cat").currentLabel(), key);
    EXPECT_TRUE(decor.child("cat").isShown());
}

// What Simon has just unpacked stands alone on top of his bag, in the scene rather than in a bubble.
void expectUnpacked(const MovieClip& decor, const std::string& key) {
    const Sprite& unpacked = decor.get<Sprite>("unpacked");
    ASSERT_EQ(unpacked.numChildren(), 1);
    const auto& thing = dynamic_cast<const MovieClip&>(unpacked.childAt(0));
    EXPECT_EQ(thing.currentLabel(), key);
    EXPECT_EQ(thing.alpha, 1);
    EXPECT_FALSE(decor.find<DisplayObject>("bubble")) << "no bubble says what nobody says";
}

// What Amy is to name is served before her, and it alone.
void expectServed(const MovieClip& decor, const std::string& key) {
    const Sprite& plate = decor.get<Sprite>("plate");
    ASSERT_EQ(plate.numChildren(), 1);
    EXPECT_EQ(dynamic_cast<const MovieClip&>(plate.childAt(0)).currentLabel(), key);
    EXPECT_TRUE(plate.isShown());
}

// clang-format off
const SceneCheck sceneChecks[] = {
    {"numbers020", expectNumber},
    {"everydayClothes", expectWishedDish},
    {"fruits", expectOddFruit},
    {"colors", expectPaint},
    {"body", expectBarePart},
    {"vegetables", expectWishedDish},
    {"city", expectBuilding},
    {"house", expectRoomWithKey},
    {"landscapes", expectGreyPainting},
    {"schoolSubjects", expectClassroomAtTheLift, "english"},
    {"pets", expectPatient},
    {"winterClothes", expectSnowman},
    {"toys", expectToySign},
    {"sports", expectPhoto},
    {"face", expectPaintPot},
    {"shapes", expectBox},
    {"beach", expectHeldPiece},
    {"insects", expectDrawing, "english"},
    {"time", expectClock, "english"},
    {"numbers2050", expectBalloon},
    {"hobbies", expectHobbyPhoto, "english"},
    {"arcticAnimals", expectAnimalShape, "english"},
    {"forestAnimals", expectTrappedAnimal},
    {"space", expectRisenThing},
    {"farmAnimals", expectHungryAnimal},
    {"jobs", expectJobToPlay},
    {"transportations", expectVehicle, "french"},
    {"nature", expectThingReached, "english"},
    {"prepositions", expectCatPose},
    {"summerClothes", expectThingAhead},
    {"seaAnimals", expectSeaAnimal, "french"},
    {"wildAnimals", expectAnimalAhead, "french"},
    {"costumes", expectCostumeOnBelt},
    {"supermarket", expectThingOnStand, "english"},
    {"adjectives", expectFish},
    {"travel", expectCountryOnTheGlobe, "english"},
    {"family", expectUncoloured, "english"},
    {"alphabet", expectLetteredBook, "spanish"},
    {"meals", expectWishedDish},
    {"verbs", expectActionOnMonitor},
    {"weather", expectWeatherOnTelevision, "english"},
    {"kitchen", expectWishedDish, "english"},
    {"classroom", expectThingOnTheDesk},
    {"music", expectMusician, "french"},
    {"bedroom", expectWish},
    {"bathroom", expectBathroomMonster, "english"},
    {"christmasCakes", expectGoblinHolding, "english"},
    {"hairdresser", expectCustomers},
    {"winterSports", expectObstacle, "english"},
    {"camping", expectUnpacked, "english"},
    {"breakfast", expectServed},
};
// clang-format on

// Every registered theme has its check: a new one fails here until it is given one.
class SpeakingScenesTest : public AppTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        const auto* found = std::ranges::find(sceneChecks, GetParam(), &SceneCheck::theme);
        ASSERT_NE(found, std::end(sceneChecks)) << "nothing checks what the scene of " << GetParam() << " shows";
        check = found;
    }

    [[nodiscard]] std::string edition() const {
        if (check->edition) return check->edition;
        return Catalogue::find(Language::spanish, GetParam()) ? "spanish" : "english";
    }
    void expectShown(const MovieClip& decor, const std::string& key) const { check->expectShown(decor, key); }

    const SceneCheck* check = nullptr;
};

TEST_P(SpeakingScenesTest, ShowTheWordAskedAfterAnswersAndSkips) {
    startGame(launch({.machine = {.edition = edition()}}), GetParam(), "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    for (const Skill skill : {Skill::perfect, Skill::idle, Skill::perfect, Skill::perfect, Skill::idle}) {
        ASSERT_FALSE(playToNextWord(*app, skill).empty());
        app->wait(2500ms);
        expectShown(*view->ui, view->target());
        EXPECT_TRUE(Driver::find("mouth"));
    }
}

// The scripted app's "start" stops on the first frame of play: the word to say is shown, and can be said at once.
TEST_P(SpeakingScenesTest, ShowTheFirstWordWhenTheCountdownEnds) {
    startGame(launch({.machine = {.edition = edition()}}), GetParam(), "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view && view->isPlaying());
    ASSERT_FALSE(view->target().empty());
    expectShown(*view->ui, view->target());
    const DisplayObject& presented = view->presented();
    EXPECT_NE(&presented, view->ui.get());
    EXPECT_TRUE(presented.isShown());
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    EXPECT_TRUE(screen.contains(presented.stageBounds().center()));
    EXPECT_TRUE(view->soundTool->isShown());
    EXPECT_TRUE(view->soundTool->takesTaps()) << "the microphone is greyed out";
}

// The beachcomber holds each thing in its own way, a rake by its handle, a net a little smaller: every one of them,
// not only those that the scene checks happen to meet, is in his fist and clear of his face.
class BeachcomberTest : public AppTest {};

TEST_F(BeachcomberTest, HoldsUpEveryPieceInHisFistClearOfHisFace) {
    startGame(launch(), "beach", "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    const std::size_t words = ActivityContent::themeWords().size();
    std::set<std::string> held;
    do {
        app->wait(2500ms);
        expectHeldPiece(*view->ui, view->target());
        held.insert(view->target());
    } while (held.size() < words && !playToNextWord(*app, Skill::perfect).empty());
    EXPECT_EQ(held.size(), words);
}

// The shown object of that name inside another.
const DisplayObject* shownWithin(const DisplayObject& object, std::string_view name) {
    if (!object.visible) return nullptr;
    if (object.name == name) return &object;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            if (const DisplayObject* found = shownWithin(*child, name)) return found;
        }
    }
    return nullptr;
}

// Kevin hands the vehicle named its ticket: it leaves his hand and flies to where the vehicle shows it, at the size at
// which both hold it, and is shown there once it lands.
class CheckpointTest : public AppTest {};

TEST_F(CheckpointTest, KevinsTicketFliesFromHisHandToTheVehicleNamedAtOneSize) {
    startGame(launch(), "transportations", "exp", 2);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const ActivitySummary& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    ASSERT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 5s));
    std::vector<DisplayObject*> holding;
    Misc::collectShown(view->ui->child("character"), {"heldTicket"}, holding);
    ASSERT_EQ(holding.size(), 1U) << view->ui->child("character").currentLabel();
    const DisplayObject* held = holding.front();
    const Rect hand = held->stageBounds();
    const auto& vehicle = dynamic_cast<const MovieClip&>(view->presented());
    play(*app, Skill::perfect, 10ms, true);
    ASSERT_EQ(summary.goodAnswers(), 1) << "no good answer";
    const auto flying = [&]() -> Ref<MovieClip> {
        for (const auto& child : view->ui->children()) {
            auto* clip = dynamic_cast<MovieClip*>(child.get());
            if (clip && clip->clipName() == "transportations_exp_ticket") return Ref<MovieClip>(clip);
        }
        return nullptr;
    };
    const Ref<MovieClip> ticket = flying();
    ASSERT_TRUE(ticket) << "no ticket handed over";
    EXPECT_TRUE(hand.grown(hand.width / 2).contains(ticket->stageBounds().center())) << "it leaves his hand";
    holding.clear();
    Misc::collectShown(view->ui->child("character"), {"heldTicket"}, holding);
    EXPECT_TRUE(holding.empty()) << "he still holds one";
    EXPECT_FALSE(vehicle.child("anim.ticket").isShown()) << "the vehicle shows it before it lands";
    const Rect flew = ticket->stageBounds();
    EXPECT_NEAR(flew.width * flew.height, hand.width * hand.height, 0.25 * hand.width * hand.height)
        << "his ticket and the one that flies are of one size";
    ASSERT_TRUE(app->waitUntil([&] { return !flying(); }, 1s));
    const Rect shown = vehicle.child("anim.ticket").stageBounds();
    EXPECT_TRUE(vehicle.child("anim.ticket").isShown());
    EXPECT_NEAR(shown.width, flew.width, 2);
    EXPECT_NEAR(shown.height, flew.height, 2);
}

// The vehicle named drives on over Kevin's head, never behind it, at a pace that a child can follow: the underground
// train drives on into its tunnel under the pavement, whose stone end, in front of it, hides it where it passes
// below him. At a skip his puzzled face is over by the time the next vehicle has stopped.
TEST_F(CheckpointTest, TheVehicleLeavesOverKevinAtAPaceToFollowAndHisPuzzledFaceIsOverAsTheNextStops) {
    startGame(launch({.machine = {.size = {1334, 750}}}), "transportations", "exp", 2);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    MovieClip& kevin = view->ui->child("character");
    const double width = stage().size().width;
    ASSERT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 5s));
    std::vector<DisplayObject*> heads;
    Misc::collectShown(kevin, {"head"}, heads);
    ASSERT_EQ(heads.size(), 1U);
    const Rect head = heads.front()->stageBounds();
    const Ref<DisplayObject> leaving(const_cast<DisplayObject*>(&view->presented()));
    const bool underground = dynamic_cast<const MovieClip&>(*leaving).clipName() == "transportations_exp_subway";
    const DisplayObject& tunnel = view->ui->child("tunnel");
    if (underground) {
        const auto layer = [&](const DisplayObject& part) {
            const auto children = view->ui->children();
            return std::ranges::find(children, &part, [](const auto& child) { return child.get(); }) - children.begin();
        };
        ASSERT_LT(layer(*leaving->parent()), layer(tunnel)) << "its tunnel is drawn in front of the train";
    }
    play(*app, Skill::perfect, 10ms, true);
    ASSERT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), 1);
    std::optional<double> before;
    double fastest = 0;
    for (int step = 0; step < 20 && leaving->isOnStage(); ++step) {
        const Rect drawn = dynamic_cast<MovieClip&>(*leaving).child("anim").stageBounds();
        // What shows of it: in its tunnel, only what is still left of the stone end.
        Rect shown = drawn;
        const Rect stone = tunnel.stageBounds();
        if (underground && drawn.y >= stone.y - 1 && drawn.bottom() <= stone.bottom() + 1) {
            shown.width = std::clamp(stone.x - drawn.x, 0.0, drawn.width);
        }
        EXPECT_FALSE(shown.width > 0 && shown.intersects(head)) << "behind Kevin's head at step " << step;
        if (before) fastest = std::max(fastest, drawn.x - *before);
        before = drawn.x;
        app->wait(150ms);
    }
    EXPECT_GT(fastest, 0) << "it did not drive on";
    EXPECT_LT(fastest, 0.15 * width) << "it leaves in a blink";

    // The next one, left to go by without a word.
    ASSERT_TRUE(app->waitUntil([&] { return &view->presented() != leaving.get(); }, 3s));
    const Ref<DisplayObject> skipped(const_cast<DisplayObject*>(&view->presented()));
    ASSERT_TRUE(app->waitUntil([&] { return kevin.currentLabel() == "wrong"; }, 25s)) << "no skip";
    ASSERT_TRUE(app->waitUntil([&] { return &view->presented() != skipped.get(); }, 3s));
    const DisplayObject& next = view->presented();
    ASSERT_TRUE(app->waitUntil([&] { return next.x == ResolutionTools::posX(900); }, 2s)) << "it never stopped";
    EXPECT_NE(kevin.currentLabel(), "wrong") << "still puzzled as the next one stops";
}

// The hint that comes to a child who says nothing is said by the one who listens: its tail turns to their mouth, and
// its picture is the right way round. When the item is skipped, the speech button greys out, for the turn is over,
// and the next item brings it back.
TEST_P(SpeakingScenesTest, TheHintPointsAtItsSpeakerAndASkipGreysTheSpeechButton) {
    startGame(launch({.machine = {.edition = edition()}}), GetParam(), "exp", 2);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    const std::string skipped = view->target();
    const auto hint = [] {
        const auto bubbles = Driver::findAll<KivoBubble>();
        return bubbles.empty() ? nullptr : bubbles.front();
    };
    ASSERT_TRUE(app->waitUntil([&] { return hint() || view->target().empty(); }, 25s));
    if (const Ref<KivoBubble> bubble = hint()) {
        // The one who says it moves their lips: the mouth opens while the word is heard.
        const auto* lips = dynamic_cast<const MovieClip*>(Driver::find("mouth"));
        ASSERT_TRUE(lips);
        const bool spoke = app->waitUntil([&] { return lips->currentLabel().starts_with("open"); }, 1500ms);
        app->wait(400ms);
        const DisplayObject* tail = shownWithin(*bubble, "tail");
        const DisplayObject* mouth = Driver::find("mouth");
        ASSERT_TRUE(tail) << "a hint with no tail";
        ASSERT_TRUE(mouth);
        const Point way = tail->stageBounds().center() - bubble->middle();
        const Point toMouth = mouth->stageBounds().center() - bubble->middle();
        EXPECT_GT((way.x * toMouth.x + way.y * toMouth.y) / (way.length() * toMouth.length()), 0.95)
            << "the tail points away from the mouth";
        const Matrix picture = shownWithin(*bubble, "illuContainer")->stageMatrix();
        EXPECT_GT(picture.a * picture.d - picture.b * picture.c, 0) << "a mirrored picture";
        EXPECT_TRUE(spoke) << "the hint is said with the mouth closed";
    }
    // A game whose items go by themselves has no skip.
    if (!app->waitUntil([&] { return view->target().empty(); }, 25s)) GTEST_SKIP() << "no skip";
    app->wait(100ms);
    EXPECT_FALSE(view->soundTool->takesTaps()) << "a skipped item leaves the speech button as it was";
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    EXPECT_NE(view->target(), skipped);
    // The next item may still be on its way: while it moves, fades or stands partly out of view there is nothing to
    // name yet, and soon after it has come to rest there is.
    const Size size = stage().size();
    const auto opacity = [](const DisplayObject& item) {
        double product = item.isShown() ? 1 : 0;
        for (const DisplayObject* at = &item; at; at = at->parent()) product *= at->alpha;
        return product;
    };
    Rect box = ExpView::drawnBounds(view->presented());
    double seen = opacity(view->presented());
    std::optional<Seconds> restingSince;
    const Seconds presented = now();
    while (!view->soundTool->takesTaps() && now() - presented < 4s) {
        app->wait(Seconds(1.0 / framesPerSecond));
        const DisplayObject& item = view->presented();
        const Rect at = ExpView::drawnBounds(item);
        const double shown = opacity(item);
        // A fish that swims once it has come in is on its way only while it comes.
        const bool coming = !view->keepsMovingAfter() || now() - presented < *view->keepsMovingAfter();
        const bool moves = std::abs(at.x - box.x) > 1 || std::abs(at.y - box.y) > 1 ||
                           std::abs(at.right() - box.right()) > 1 || std::abs(at.bottom() - box.bottom()) > 1 ||
                           std::abs(shown - seen) > 0.01;
        const bool outOfView =
            shown < 0.95 || at.x < -2 || at.y < -2 || at.right() > size.width + 2 || at.bottom() > size.height + 2;
        const bool onItsWay = &item != view->ui.get() && ((coming && moves) || outOfView);
        box = at;
        seen = shown;
        if (onItsWay) {
            restingSince.reset();
            EXPECT_FALSE(view->soundTool->takesTaps())
                << "the speech button is live " << (now() - presented).count() << " s after the next item came, "
                << "which is still on its way at " << at.x << "," << at.y << " " << at.width << "x" << at.height
                << ", opacity " << shown;
        } else if (!restingSince) {
            restingSince = now();
        }
    }
    ASSERT_TRUE(view->soundTool->takesTaps()) << "the next item leaves it greyed";
    ASSERT_TRUE(restingSince);
    EXPECT_LE(now() - *restingSince, 300ms) << "the button comes back late after the next item has come to rest";
}

// A thing named stays while the scene answers it, and cannot be named twice: from the good answer until the next item
// is there, the speech button takes no taps, and soon after that it does again.
TEST_P(SpeakingScenesTest, AGoodAnswerGreysTheSpeechButtonUntilTheNextItem) {
    startGame(launch({.machine = {.edition = edition()}}), GetParam(), "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const ActivitySummary& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    ASSERT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 5s));
    const std::string named = view->target();
    play(*app, Skill::perfect, 10ms, true);
    ASSERT_EQ(summary.goodAnswers(), 1) << "no good answer";
    const Seconds answered = now();
    // The turn's item is known by its name or by none, until the next one is asked.
    const auto nextAsked = [&] { return !view->target().empty() && view->target() != named; };
    while (!nextAsked() && now() - answered < 8s) {
        EXPECT_FALSE(view->soundTool->takesTaps())
            << "the speech button is live " << (now() - answered).count() << " s after " << named << " was named";
        if (view->soundTool->takesTaps()) break;
        app->wait(Seconds(1.0 / framesPerSecond));
    }
    EXPECT_TRUE(nextAsked()) << "no next item";
    EXPECT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 5s)) << "the next item leaves it greyed";
}

INSTANTIATE_TEST_SUITE_P(Every, SpeakingScenesTest, testing::ValuesIn(themesWithGames()),
                         [](const testing::TestParamInfo<std::string>& theme) { return theme.param; });

// A speaking game on a screen of one shape, at the level played at that shape.
struct SpeakingShape {
    std::string theme;
    Size screen;
    int level;
};

std::vector<SpeakingShape> everySpeakingShape() {
    constexpr std::pair<Size, int> shapes[] = {{{1024, 768}, 1}, {{1334, 750}, 3}, {{2436, 1125}, 1}};
    std::vector<SpeakingShape> all;
    for (const std::string& theme : themesWithGames()) {
        for (const auto& [screen, level] : shapes) all.push_back({theme, screen, level});
    }
    return all;
}

void PrintTo(const SpeakingShape& game, std::ostream* out) {
    *out << game.theme << '_' << game.screen.width << 'x' << game.screen.height;
}

// What an object paints, at its place on the stage, on a canvas that reaches this far beyond each edge of the screen.
constexpr int beyondScreen = 400;

BitmapData paintedOnStage(const DisplayObject& object) {
    const Size screen = stage().size();
    BitmapData canvas(screen.width + 2 * beyondScreen, screen.height + 2 * beyondScreen);
    canvas.draw(Ref<DisplayObject>(const_cast<DisplayObject*>(&object)),
                object.stageMatrix().then(Matrix::translation({1.0 * beyondScreen, 1.0 * beyondScreen})));
    return canvas;
}

bool opaqueAt(const BitmapData& canvas, int x, int y) {
    return (canvas.pixel(x + beyondScreen, y + beyondScreen) >> 24) > 127;
}

// Each thing to be named, once it has come to rest and the child is asked for it, is seen whole on the screen, and no
// part of it lies under the time, the stars, the word book, the close button or the speech buttons, nor touches them.
class NamedClearOfTheInterfaceTest : public AppTest, public testing::WithParamInterface<SpeakingShape> {};

TEST_P(NamedClearOfTheInterfaceTest, EachThingToNameRestsWholeOnTheScreenAndClearOfTheControls) {
    const SpeakingShape& game = GetParam();
    launch({.machine = {.edition = "english", .size = game.screen}});
    startGame(*app, game.theme, "exp", game.level);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const Size size = stage().size();
    // What is drawn more than half opaque counts, and a few pixels of the scene at 1334x750 keep them apart.
    const int apart = static_cast<int>(std::ceil(3 * Constants::MAIN_VIEW_SCALE_FACTOR / 0.49));
    for (int item = 0; item < 6 && view->isPlaying(); ++item) {
        ASSERT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps() || !view->isPlaying(); }, 10s));
        // A thing that fades in as it comes is drawn in full a moment after the button is back.
        app->wait(1s);
        if (!view->isPlaying()) break;
        const DisplayObject& named = view->presented();
        if (&named == view->ui.get()) return;
        const std::string what = view->target() + " (item " + std::to_string(item) + ")";
        // As much of it as its masks, and those of what holds it, leave drawn.
        Rect shown{-1.0 * beyondScreen, -1.0 * beyondScreen, size.width + 2.0 * beyondScreen,
                   size.height + 2.0 * beyondScreen};
        for (const DisplayObject* at = &named; at; at = at->parent()) {
            if (const auto& mask = at->mask(); mask && mask->isOnStage())
                shown = shown.intersected(mask->stageBounds());
        }
        const BitmapData thing = paintedOnStage(named);
        const Rect drawn = thing.opaqueBounds(127);
        const Rect onStage =
            Rect{drawn.x - beyondScreen, drawn.y - beyondScreen, drawn.width, drawn.height}.intersected(shown);
        ASSERT_FALSE(onStage.isEmpty()) << what << " draws nothing";
        EXPECT_TRUE(onStage.x >= -2 && onStage.y >= -2 && onStage.right() <= size.width + 2 &&
                    onStage.bottom() <= size.height + 2)
            << what << " is cut by the screen's edge: " << onStage.x << "," << onStage.y << " " << onStage.width << "x"
            << onStage.height;
        std::vector<std::pair<std::string, const DisplayObject*>> controls{
            {"the speech buttons", view->soundTool.get()}};
        for (const char* part : {"timeScoreInterface", "btnKivoBook", "btnQuit"}) {
            const DisplayObject* found = Driver::find(part);
            ASSERT_TRUE(found) << part;
            controls.emplace_back(part, found);
        }
        for (const auto& [name, control] : controls) {
            const BitmapData drawing = paintedOnStage(*control);
            const Rect box = drawing.opaqueBounds(127);
            if (box.isEmpty()) continue;
            // The control's pixels, and those near them, within the screen.
            const int left = std::max(0, static_cast<int>(box.x) - beyondScreen - apart);
            const int top = std::max(0, static_cast<int>(box.y) - beyondScreen - apart);
            const int right = std::min(size.width, static_cast<int>(std::ceil(box.right())) - beyondScreen + apart);
            const int bottom = std::min(size.height, static_cast<int>(std::ceil(box.bottom())) - beyondScreen + apart);
            int near = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    if (!opaqueAt(thing, x, y) || !shown.contains({x + 0.5, y + 0.5})) continue;
                    bool touches = false;
                    for (int dy = -apart; dy <= apart && !touches; ++dy) {
                        for (int dx = -apart; dx <= apart && !touches; ++dx) {
                            touches = x + dx >= 0 && y + dy >= 0 && x + dx < size.width && y + dy < size.height &&
                                      opaqueAt(drawing, x + dx, y + dy);
                        }
                    }
                    near += touches;
                }
            }
            EXPECT_EQ(near, 0) << what << ": " << near << " of its pixels lie under or against " << name;
        }
        ASSERT_FALSE(playToNextWord(*app, Skill::perfect).empty() && view->isPlaying()) << "no next item";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, NamedClearOfTheInterfaceTest, testing::ValuesIn(everySpeakingShape()),
                         testing::PrintToStringParamName());

// The faces of the person rig that draw a mouth of their own are named by their look.
const std::vector<std::string_view> ownMouths = {"glad", "puzzled", "sorry", "smile", "easy"};

// The shown objects of these names, not those inside `besides`.
std::vector<const DisplayObject*> shownFaces(const DisplayObject& object, const std::vector<std::string_view>& names,
                                             const DisplayObject* besides) {
    std::vector<const DisplayObject*> found;
    const auto visit = [&](const auto& self, const DisplayObject& at) -> void {
        if (!at.isShown() || at.alpha <= 0 || &at == besides) return;
        if (std::ranges::find(names, at.name) != names.end()) found.push_back(&at);
        if (const auto* sprite = dynamic_cast<const Sprite*>(&at)) {
            for (const auto& child : sprite->children()) self(self, *child);
        }
    };
    visit(visit, object);
    return found;
}

// At a skip the child has only kept quiet: whoever listens stays calm, with the "never mind" face for a moment at
// most, then is at rest again; never with the sorry or puzzled face of a wrong word, which would blame the child, nor
// glad, which would praise them, until the next item has come. A wrong word may still bring those faces; the next test
// holds the mouth meanwhile.
class UnbotheredAtASkipTest : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(UnbotheredAtASkipTest, TheListenerLetsItGoBlamingNoOne) {
    startGame(launch({.machine = {.edition = "english"}}), GetParam(), "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 10s)) << "nothing to name";
    // A scene may ask for the next item at once, so that the skip shows only as a new one.
    const std::string first = view->target();
    ASSERT_TRUE(app->waitUntil([&] { return view->target() != first; }, 25s)) << "no skip";
    const Seconds skipped = now();
    bool anyFace = false, nextCame = false;
    Seconds lastEasy = skipped;
    while (now() - skipped < 2500ms) {
        const DisplayObject* named = &view->presented() == view->ui.get() ? nullptr : &view->presented();
        anyFace |= !shownFaces(*view->ui, {"gaze"}, named).empty();
        const auto blaming = shownFaces(*view->ui, {"sorry", "puzzled"}, named);
        ASSERT_TRUE(blaming.empty()) << blaming.front()->path() << " looks " << blaming.front()->name << " "
                                     << (now() - skipped).count() << " s after the skip";
        nextCame |= !view->target().empty() && view->target() != first;
        if (!nextCame) {
            const auto praising = shownFaces(*view->ui, {"glad"}, named);
            ASSERT_TRUE(praising.empty())
                << praising.front()->path() << " looks glad " << (now() - skipped).count() << " s after the skip";
        }
        if (!shownFaces(*view->ui, {"easy"}, named).empty()) lastEasy = now();
        app->wait(Seconds(1.0 / framesPerSecond));
    }
    if (!anyFace) GTEST_SKIP() << "no one listens";
    // Over before the next item asks.
    EXPECT_LE(lastEasy - skipped, 1700ms) << "the look outlasts the skip";
}

INSTANTIATE_TEST_SUITE_P(Every, UnbotheredAtASkipTest, testing::ValuesIn(themesWithGames()),
                         [](const testing::TestParamInfo<std::string>& theme) { return theme.param; });

// From a skip until well after the next item has come, the listener's face has a mouth in every frame: the lip-sync
// mouth on its head, or a face of the person rig that draws one of its own, through the reaction and as it ends. A
// listener who rides to the next item takes his mouth along.
struct SkipWithoutMouth {
    const char* theme;
    Seconds to = 4s;
};

// A shown head of the scene: where it is on the stage, and whether its face draws a mouth of its own.
struct Head {
    Rect box;
    bool ownMouth;
    std::string path;
};

void collectHeads(const DisplayObject& object, std::vector<Head>& heads) {
    if (!object.isShown() || object.alpha <= 0) return;
    if (object.name == "head") {
        heads.push_back({object.stageBounds(), !shownFaces(object, ownMouths, nullptr).empty(), object.path()});
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) collectHeads(*child, heads);
    }
}

// At rest, as the child is asked for a word, every face in the scene has a mouth: the lip-sync mouth of the one who
// speaks, or a face of the person rig that draws one of its own. A face with eyes alone under them looks unfinished.
// The thing to be named may be a face that lacks a part, or a person still to be told apart, and is left to its scene.
class MouthAtRestTest : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(MouthAtRestTest, EveryFaceHasAMouth) {
    startGame(launch({.machine = {.edition = "english"}}), GetParam(), "exp", 1);
    auto& view = dynamic_cast<ExpView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return view.soundTool->takesTaps(); }, 10s));
    app->wait(1200ms);
    const DisplayObject* named = &view.presented() == view.ui.get() ? nullptr : &view.presented();
    // The heads of the person rig, whose faces are those named; a drawing with its face drawn in is not one.
    std::vector<const DisplayObject*> heads;
    for (const DisplayObject* head : shownFaces(*view.ui, {"head"}, named)) {
        if (!shownFaces(*head, {"drawnHead"}, nullptr).empty()) heads.push_back(head);
    }
    if (heads.empty()) GTEST_SKIP() << "no one of the person rig in the scene";
    std::vector<Rect> mouths;
    for (const auto& mouth : mouthsOf(view)) {
        if (mouth->isShown()) mouths.push_back(mouth->stageBounds());
    }
    for (const DisplayObject* head : heads) {
        const Rect box = head->stageBounds();
        const bool lipSync =
            std::ranges::any_of(mouths, [&](const Rect& mouth) { return box.contains(mouth.center()); });
        EXPECT_TRUE(!shownFaces(*head, ownMouths, nullptr).empty() || lipSync) << head->path() << " has no mouth";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, MouthAtRestTest, testing::ValuesIn(themesWithGames()),
                         [](const testing::TestParamInfo<std::string>& theme) { return theme.param; });

class MouthAfterASkipTest : public AppTest, public testing::WithParamInterface<SkipWithoutMouth> {};

TEST_P(MouthAfterASkipTest, TheFaceKeepsAMouthUntilTheNextItemHasCome) {
    const auto& [theme, to] = GetParam();
    startGame(launch({.machine = {.edition = "english"}}), theme, "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    const Seconds skipped = now();
    while (now() - skipped < to) {
        const auto mouths = mouthsOf(*view);
        ASSERT_EQ(mouths.size(), 1U);
        std::vector<Head> heads;
        collectHeads(*view->ui, heads);
        ASSERT_FALSE(heads.empty());
        const double at = (now() - skipped).count();
        // Shown or not, the mouth keeps its place on the listener's face: the head nearest to it.
        const Point mouth = mouths[0]->stageBounds().center();
        const auto distance = [&](const Head& head) {
            return std::hypot(head.box.center().x - mouth.x, head.box.center().y - mouth.y);
        };
        const Head& listener = *std::ranges::min_element(heads, {}, distance);
        if (mouths[0]->isShown()) {
            ASSERT_TRUE(std::ranges::any_of(heads, [&](const Head& head) { return head.box.contains(mouth); }))
                << "the mouth is off the face " << at << " s after the skip";
        } else {
            ASSERT_TRUE(listener.ownMouth) << listener.path << " has no mouth " << at << " s after the skip";
        }
        // Every frame: a face may lose its mouth for only a few of them as a reaction ends.
        app->wait(Seconds(1.0 / framesPerSecond));
    }
}

INSTANTIATE_TEST_SUITE_P(Skipped, MouthAfterASkipTest,
                         testing::Values(SkipWithoutMouth{"bedroom"}, SkipWithoutMouth{"hairdresser"},
                                         SkipWithoutMouth{"house"}, SkipWithoutMouth{"kitchen"},
                                         SkipWithoutMouth{"bathroom"}, SkipWithoutMouth{"weather"},
                                         SkipWithoutMouth{"alphabet"}, SkipWithoutMouth{"breakfast"},
                                         SkipWithoutMouth{"camping"}, SkipWithoutMouth{"landscapes"},
                                         SkipWithoutMouth{"summerClothes"}, SkipWithoutMouth{"face"},
                                         SkipWithoutMouth{"schoolSubjects"},
                                         // The next thing comes 3 s after the skip, and he rides to it.
                                         SkipWithoutMouth{"winterSports", 5s}),
                         [](const testing::TestParamInfo<SkipWithoutMouth>& skip) { return skip.param.theme; });

}  // namespace
}  // namespace kz
