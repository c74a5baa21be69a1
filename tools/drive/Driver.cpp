/*
 * Runs the app frame by frame and works it through the window, as a user's finger and keys would.
 * Input put into `window()` has no effect until `wait` calls `nextFrame`, so the input methods
 * here let at least one frame pass after it. `waitUntil`, the taps and the gestures are all built
 * on `wait`, which is also where `stopWhen` can break off whatever is under way. Objects are
 * looked up in the live display tree from the top down, by `topScreen` for screens and by `find`
 * for paths, and `touchPoint` then decides whether a finger could land on them.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/KivoZam.h"
#include "app/controller/MainController.h"
#include "app/sprites/InstructionsVideoContainer.h"
#include "app/view/MainView.h"
#include "runtime/display/BitmapData.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {
namespace {

constexpr Seconds oneFrame{1.0 / framesPerSecond};

// Layers also hold backgrounds, which are plain clips; the plain message pop-up counts as a screen.
bool isScreen(const DisplayObject& object) {
    const std::string kind = object.className();
    return object.visible &&
           ((kind != "MovieClip" && kind != "Sprite" && kind != "Shape") || object.name == "DefaultPopUp");
}

DisplayObject* topScreenIn(const Sprite& layer) {
    const auto children = layer.children();
    // A later child lies over an earlier one, so the search from the back meets the uppermost
    // screen first.
    const auto top =
        std::find_if(children.rbegin(), children.rend(), [](const auto& child) { return isScreen(*child); });
    return top == children.rend() ? nullptr : top->get();
}

}  // namespace

// `platform` is declared before `hands`, so it is built by the time `hands` binds to its window.
// Changing the order of the members would bind the reference to an empty optional.
Driver::Driver(const DriveOptions& options)
    : platform(std::in_place, options.machine),
      hands(platform->window()),
      nextFrame([] { Runtime::current().step(); }) {
    launch(options.mode, options.machine.edition);
}

// `platform` stays empty here, which is what sends `say` to `voice` and makes `machine()` throw.
Driver::Driver(HeadlessWindow& hands, std::function<void()> nextFrame, const std::string& edition)
    : hands(hands), nextFrame(std::move(nextFrame)) {
    launch(DriveOptions().mode, edition);
}

void Driver::launch(const std::string& mode, const std::string& edition) {
    // Both listeners go in before the app is added to the stage, so that errors and sounds of the
    // launch itself are recorded too. `listening` is the last member and so is destroyed first,
    // before the log and the list that the listeners write to.
    Runtime::current().uncaughtError.add(&listening, [this](const std::string& error) {
        std::fprintf(stderr, "Uncaught error: %s\n", error.c_str());
        errorLog += error + "\n";
    });
    soundLibrary().started.add(&listening, [this](const std::string& id) { sounds.push_back(id); });
    stage().add<KivoZam>(mode, edition);
    // With the file store out of reach the app stays on the splash, which is then the first screen.
    waitUntil([] { return KivoZam::getInstance().getMainController() && screen() != "MainView"; }, 7s);
}

bool Driver::started() {
    return static_cast<bool>(KivoZam::getInstance().getMainController());
}

void Driver::say(const std::string& text) {
    if (platform) return platform->voice().say(text);
    if (!voice) throw std::runtime_error("Nothing can speak into this microphone");
    voice(text);
}

void Driver::wait(Seconds time) {
    // Rounded to whole frames: a time of 2.4 frames runs 2, and a time of 0 still runs 1.
    for (int left = std::max(1, nearest(time / oneFrame)); left > 0; --left) {
        nextFrame();
        // The exception leaves through the caller, so the rest of a gesture is not carried out,
        // its `release` included.
        if (stopWhen && stopWhen()) throw Stopped{};
    }
}

bool Driver::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is asked before any frame runs, so one that holds already costs no time. With
    // a limit of 3 frames it is asked up to four times, with a frame between each two; with a
    // limit of 0 it is asked once.
    for (int left = nearest(limit / oneFrame); !condition(); --left) {
        if (left <= 0) return false;
        wait(oneFrame);
    }
    return true;
}

void Driver::waitForScreen(const std::string& className, Seconds limit) {
    if (waitUntil([&] { return screen() == className; }, limit)) return;
    throw std::runtime_error("Expected " + className + ", but the screen is " + screen());
}

DisplayObject* Driver::topScreen() {
    DisplayObject* top = topScreenIn(KivoZam::getInstance());
    // A video overlay is a picture of the screen that opened it.
    if (dynamic_cast<InstructionsVideoContainer*>(top)) top = &MainView::instance();
    const auto* main = dynamic_cast<MainView*>(top);
    if (!main) return top;
    // `gameStage` comes first, so a running game wins over a screen that is still present in
    // `interfaceStage`. If neither layer shows a screen, the answer is the main view itself.
    for (const auto& layer : {main->gameStage, main->interfaceStage}) {
        DisplayObject* shown = topScreenIn(*layer);
        if (!shown) continue;
        // The score screen lies inside its game.
        const auto* holder = dynamic_cast<Sprite*>(shown);
        DisplayObject* scores = holder ? holder->find("activityInterface.scores") : nullptr;
        return scores ? scores : shown;
    }
    return top;
}

std::string Driver::screen() {
    const DisplayObject* top = topScreen();
    if (!top) return "";
    // The message pop-up is a plain clip, so its class name would not tell it apart; its object
    // name does.
    return top->name == "DefaultPopUp" ? top->name : top->className();
}

std::vector<Ref<DisplayObject>> Driver::shownIn(const Ref<DisplayObject>& root) {
    std::vector<Ref<DisplayObject>> shown;
    // Walks the tree depth first with a stack of its own. Children are pushed in reverse, so the
    // bottom one is popped first: a root with children A and B, where A holds A1, gives root, A,
    // A1, B. An invisible object is dropped together with everything inside it.
    for (std::vector<Ref<DisplayObject>> open{root}; !open.empty();) {
        const Ref<DisplayObject> object = open.back();
        open.pop_back();
        if (!object->visible) continue;
        shown.push_back(object);
        if (const auto sprite = object.as<Sprite>())
            std::ranges::reverse_copy(sprite->children(), std::back_inserter(open));
    }
    return shown;
}

DisplayObject* Driver::find(const std::string& path) {
    const auto shown = shownIn(stage());
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&path](const auto& object) {
        // The added dots make only whole names match: "b.c" finds "a.b.c" but not "a.xb.c". The
        // first test merely spares building the path for objects whose own name cannot fit.
        return path.ends_with(object->name) && ("." + object->path()).ends_with("." + path);
    });
    return found == shown.rend() ? nullptr : found->get();
}

std::optional<Point> Driver::touchPoint(const Ref<DisplayObject>& object) {
    if (!object->isShown()) return std::nullopt;
    // Clipped to the stage, so for an object partly off the screen the search starts at the middle
    // of the part in view.
    const Rect box = object->stageBounds().intersected({0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height});
    if (box.isEmpty()) return std::nullopt;
    const auto sprite = object.as<Sprite>();
    // The fractions run from the middle outwards, a whole row at a time. In a box with x 100 and
    // width 200 the first row tries x at 200, 170, 230, 140, 260, 116 and 284. A point counts if
    // the touch would land on the object or on something inside it, so whatever covers the middle
    // may leave a point nearer the edge.
    constexpr std::array fractions{0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92};
    for (const double down : fractions) {
        for (const double across : fractions) {
            const Point point{box.x + across * box.width, box.y + down * box.height};
            DisplayObject& target = stage().targetAt(point);
            if (object == &target || (sprite && sprite->contains(target))) return point;
        }
    }
    return std::nullopt;
}

void Driver::tap(Point at) {
    window().press(at);
    wait(2 * oneFrame);
    release();
}

void Driver::tap(const std::string& path) {
    std::optional<Point> point;
    // Looks the object up again after every frame, since it may appear, move or be replaced during
    // the wait. The point is therefore as fresh as the last check.
    const auto inReach = [&] {
        DisplayObject* object = find(path);
        point = object ? touchPoint(object) : std::nullopt;
        return point.has_value();
    };
    if (!waitUntil(inReach, 5s))
        throw std::runtime_error(path + (find(path) ? " is out of reach on " : " is not shown on ") + screen());
    tap(*point);
}

void Driver::drag(Point from, Point to, Seconds time) {
    window().press(from);
    // This frame lets the stage take in the press; `glideTo` starts from the stage's pointer
    // position, which must be `from` by then.
    wait(oneFrame);
    glideTo(to, time);
    release();
}

void Driver::type(const std::string& text) {
    window().type(text);
    wait(oneFrame);
}

void Driver::back() {
    window().pressKey(Key::back);
    wait(oneFrame);
}

void Driver::setActive(bool active) {
    window().setActive(active);
    wait(oneFrame);
}

void Driver::glideTo(Point to, Seconds time) {
    const Point from = stage().pointerPosition();
    const int frames = std::max(1, nearest(time / oneFrame));
    // Counts from 1 up to `frames`, so the last step has the fraction 1 and lands exactly on `to`.
    // Over 4 frames the finger has covered about 0.15, 0.5, 0.85 and 1 of the way.
    for (int frame = 1; frame <= frames; ++frame) {
        window().move(from + (to - from) * eased(Ease::sineInOut, 1.0 * frame / frames));
        wait(oneFrame);
    }
}

void Driver::press() {
    window().press(stage().pointerPosition());
    wait(oneFrame);
}

void Driver::release() {
    // Lets go where the stage last saw the pointer, so a frame has to pass between a move and this
    // call.
    window().release(stage().pointerPosition());
    wait(oneFrame);
}

bool Driver::grab(const Ref<DisplayObject>& object) {
    if (hesitate) hesitate();
    // Measured after `hesitate`, which may have let the object move.
    const auto point = touchPoint(object);
    if (!point) {
        wait(oneFrame);
        return false;
    }
    glideTo(*point);
    // A game may end while the finger is on its way, and the score screen's buttons lie where the game's were.
    if (!object->isOnStage()) return false;
    if (sought) sought(object);
    press();
    return true;
}

void Driver::aimAt(const Ref<DisplayObject>& thing, Seconds time) {
    glideTo(thing->stageBounds().center(), time);
    if (sought) sought(thing);
}

bool Driver::touch(const Ref<DisplayObject>& object) {
    // A failed `grab` has not pressed anything, so there is nothing to release.
    if (!grab(object)) return false;
    wait(100ms);
    release();
    return true;
}

bool Driver::carry(const Ref<DisplayObject>& object, Point to) {
    if (!grab(object)) return false;
    glideTo(to, 600ms);
    wait(200ms);
    release();
    return true;
}

void Driver::saveShot(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // The flush comes before the check, so that a failed write shows in the stream's state, as a
    // failed opening does.
    out << BitmapData(machine().screenshot()).encodePng() << std::flush;
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace kz
