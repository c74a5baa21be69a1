#include "app/activities/hobbies/comp/HobbiesCompController.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr int setSize = 4;
// The page turns first; then the photos and the album's pictures fade in.
constexpr Seconds fadeInAfter = 700ms;
constexpr Seconds fadeIn = 500ms;
constexpr Seconds firstTargetOfASet = 1s;
constexpr Seconds nextTarget = 200ms;
// How long a photo dropped on a wrong place takes to fly back to the table.
constexpr Seconds flyBack = 400ms;
// Where the boy who asks for the photos stands.
constexpr Point boyFeet{300, 640};

}  // namespace

HobbiesCompModel::HobbiesCompModel() : sets(ActivityContent::themeWords(), setSize) {}

void HobbiesCompModel::setNewPhotoSet() {
    setCurrentItem("");
    newPhotoSet.dispatch(sets.deal());
}

void HobbiesCompModel::setNewItem() {
    // At level 1 the child places the photos in any order: what counts is that four good answers end a set.
    if (!currentItem().empty() && sets.allAsked()) {
        setNewPhotoSet();
        after(firstTargetOfASet, [this] { setNewItem(); });
        return;
    }
    announce(sets.ask());
}

HobbiesCompView::HobbiesCompView() : DropView(Aim::pointer) {
    startSounds(1, {"page_turn", "drag"});
    for (int i = 0; i < setSize; ++i) {
        const std::string n = std::to_string(i);
        photos.push_back(&ui->child("photo" + n));
        places.push_back(&ui->child("album.hover" + n));
        albumPhotos.push_back(&ui->child("album.photoBook" + n));
    }
    ui->child("album.anim").on("ANIM_END").add(this, [this] { pageTurned(); });
    // On the boy's face, under the photos that the child drags past him.
    ui->addChildAt(addMouthForLipSync(mouthOfPerson(boyFeet) - Point{Constants::IPHONEX_FORMAT_GAP, 0}),
                   ui->indexOf(ui->child("character")) + 1);
}

void HobbiesCompView::updatePhotoSet(const std::vector<std::string>& keys) {
    photoKeys = keys;
    withdrawAll();
    zones.clear();
    for (int i = 0; i < setSize; ++i) {
        photos[i]->gotoAndStop(keys[i]);
        tween(photos[i], fadeIn).delay(fadeInAfter).alpha(1);
        offer(*photos[i]);
        places[i]->gotoAndStop(1);
        zones.emplace_back(*places[i]);
    }
    if (level == 1) {
        placeKeys = Random::shuffled(keys);
        for (int i = 0; i < setSize; ++i) {
            MovieClip& icon = places[i]->child("icon");
            icon.gotoAndStop(placeKeys[i]);
            tween(icon, fadeIn).delay(fadeInAfter).alpha(1);
        }
    }
    ui->child("album.anim").gotoAndPlay(level == 1 ? "anim_niv1" : "anim_niv2");
    SoundManager::play("page_turn");
}

// The photos of the last set stay in the album until the new page covers them.
void HobbiesCompView::pageTurned() {
    ui->child(level == 1 ? "album.page1" : "album.page2").visible = true;
    for (MovieClip* photo : albumPhotos) photo->visible = false;
}

int HobbiesCompView::indexIn(const std::vector<MovieClip*>& clips, const DisplayObject& clip) {
    return static_cast<int>(std::ranges::find(clips, &clip) - clips.begin());
}

bool HobbiesCompView::fits(const DisplayObject& photo, const DisplayObject& place) const {
    const std::string& key = photoKeys.at(indexIn(photos, photo));
    return level == 1 ? placeKeys.at(indexIn(places, place)) == key : key == target();
}

Ref<DisplayObject> HobbiesCompView::standIn(DisplayObject& photo) {
    const auto copy = getClip("photo");
    copy->gotoAndStop(photoKeys.at(indexIn(photos, photo)));
    copy->name = photo.name;
    // Lifted as it lay, the photo's picture is the one already drawn for the table, not drawn again as it is taken.
    copy->child("tilt").rotation = photo.rotation;
    return copy;
}

void HobbiesCompView::pickedUp(DisplayObject& photo) {
    SoundManager::play("drag");
    if (level == 1) sayPicked(photoKeys.at(indexIn(photos, photo)));
}

void HobbiesCompView::hoverChanged(DisplayObject& place, bool hovered) {
    places.at(indexIn(places, place))->gotoAndStop(hovered ? 2 : 1);
}

void HobbiesCompView::droppedRight(DisplayObject& photo, DisplayObject& place) {
    const int at = indexIn(places, place);
    albumPhotos[at]->gotoAndStop(photoKeys.at(indexIn(photos, photo)));
    albumPhotos[at]->visible = true;
    onGoodAnswer(*albumPhotos[at]);
    // A filled place takes no other photo of this set.
    std::erase(zones, Ref<DisplayObject>(place));
    places[at]->child("icon").setOpacity(0);
    withdraw(photo);
    photo.setOpacity(0);
}

// The cross shows on the place where the photo was dropped, and the photo flies back from there to the table.
void HobbiesCompView::droppedWrong(DisplayObject& photo, DisplayObject& place) {
    onWrongAnswer(place);
    const Sprite& table = *photo.parent();
    const Point home{photo.x, photo.y};
    const Point from =
        home + table.globalToLocal(droppedAt().center()) - table.globalToLocal(photo.stageBounds().center());
    photo.x = from.x;
    photo.y = from.y;
    tween(photos.at(indexIn(photos, photo)), flyBack).moveTo(home).ease(Ease::quadOut);
}

HobbiesCompController::HobbiesCompController() {
    model->newPhotoSet.add(view.get(), &HobbiesCompView::updatePhotoSet);
    model->newItem.add(view.get(), &HobbiesCompView::updateNewItem);
    // The first page turns under the countdown.
    model->setNewPhotoSet();
}

void HobbiesCompController::startDisplayingItems() {
    view->goodAnswer.add(this, [this] { after(nextTarget, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
