#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/MemoryGame.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/Mouths.h"
#include "support/PartsSeen.h"
#include "support/Screens.h"

namespace kz {
namespace {

struct Game {
    std::string theme;
    std::string type;
};

std::vector<Game> finishedGames() {
    std::vector<Game> games;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::english)) {
        if (!Catalogue::isFinished(theme.key)) continue;
        for (const char* type : {"comp", "exp"}) games.push_back({theme.key, type});
    }
    return games;
}

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.theme << '_' << game.type;
}

// The names that scenes give a character's glad and sorry reactions.
constexpr std::pair<const char*, const char*> reactions[] = {
    {"goodAnswer", "wrongAnswer"},   {"happy", "sad"},      {"happy", "unhappy"},
    {"cookPizza", "dropPizza"},      {"kiss", "notHappy"},  {"right", "wrong"},
    {"onGoodAnswer", "onBadAnswer"}, {"lowerArm", "wrong"},
};

// The shown objects of these names in a tree, not looking inside them.
void collect(const DisplayObject& object, std::initializer_list<std::string_view> names,
             std::vector<const DisplayObject*>& found) {
    if (!object.visible || object.alpha <= 0) return;
    if (std::ranges::find(names, object.name) != names.end()) return found.push_back(&object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) collect(*child, names, found);
    }
}

// Their boxes in the space of `space`, or on the stage without one.
std::vector<Rect> boxes(const DisplayObject& within, std::initializer_list<std::string_view> names,
                        const DisplayObject* space = nullptr) {
    std::vector<const DisplayObject*> found;
    collect(within, names, found);
    std::vector<Rect> result;
    result.reserve(found.size());
    for (const DisplayObject* object : found) {
        result.push_back(space ? object->boundsIn(*space) : object->stageBounds());
    }
    return result;
}

void collectClips(const Ref<DisplayObject>& object, std::vector<Ref<MovieClip>>& clips) {
    if (auto clip = object.as<MovieClip>()) clips.push_back(clip);
    if (auto sprite = object.as<Sprite>()) {
        for (const auto& child : sprite->children()) collectClips(child, clips);
    }
}

void collectGazes(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& gazes) {
    if (!object->visible || object->alpha <= 0) return;
    if (object->name == "gaze") return gazes.push_back(object);
    if (auto sprite = object.as<Sprite>()) {
        for (const auto& child : sprite->children()) collectGazes(child, gazes);
    }
}

// Each face of the clip on that label: its `gaze` drawn alone, on the box of its head.
std::vector<BitmapData> faces(const Ref<MovieClip>& clip, const char* label) {
    clip->gotoAndStop(label);
    std::vector<Ref<DisplayObject>> gazes;
    collectGazes(clip, gazes);
    std::vector<BitmapData> drawings;
    drawings.reserve(gazes.size());
    for (const auto& gaze : gazes) {
        const Rect head = gaze->parent()->localBounds();
        BitmapData drawing(static_cast<int>(head.width) + 1, static_cast<int>(head.height) + 1);
        drawing.draw(gaze, gaze->matrix().then(Matrix::translation({-head.x, -head.y})));
        drawings.push_back(drawing);
    }
    return drawings;
}

// The share of the pixels that two drawings colour differently.
double difference(const BitmapData& one, const BitmapData& other) {
    if (one.width() != other.width() || one.height() != other.height()) return 1;
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) differing += one.pixel(x, y) != other.pixel(x, y);
    }
    return static_cast<double>(differing) / (one.width() * one.height());
}

// A face as the child sees it, but for where its eyes look: a shown head of the scene drawn in its own space (so that
// neither a jump nor a tilt counts), with each `gaze` in it put back in the middle, and where it is on the stage.
struct SeenFace {
    Point at;
    Rect frame;
    BitmapData drawing;
};

// The same as `collect`, for a test that moves what it finds.
std::vector<DisplayObject*> shownNamed(const DisplayObject& within, std::initializer_list<std::string_view> names) {
    std::vector<const DisplayObject*> found;
    collect(within, names, found);
    std::vector<DisplayObject*> objects;
    objects.reserve(found.size());
    for (const DisplayObject* object : found) objects.push_back(const_cast<DisplayObject*>(object));
    return objects;
}

BitmapData drawFace(DisplayObject& head, Rect frame) {
    std::vector<std::pair<DisplayObject*, Point>> turned;
    for (DisplayObject* eyes : shownNamed(head, {"gaze"})) {
        turned.emplace_back(eyes, Point{eyes->x, eyes->y});
        eyes->x = eyes->y = 0;
    }
    BitmapData drawing(static_cast<int>(frame.width) + 1, static_cast<int>(frame.height) + 1);
    drawing.draw(&head, Matrix::translation({-frame.x, -frame.y}));
    for (const auto& [eyes, at] : turned) {
        eyes->x = at.x;
        eyes->y = at.y;
    }
    return drawing;
}

// The faces of the scene, but those of the thing that a speaking game asks to be named.
std::vector<SeenFace> facesSeen(const ActivityView& view) {
    const auto* named = dynamic_cast<const Sprite*>(view.isListeningGame ? nullptr : &view.presented());
    std::vector<SeenFace> faces;
    for (DisplayObject* head : shownNamed(*view.activityView, {"head", "face"})) {
        if (named && named->contains(head)) continue;
        const Rect frame = head->localBounds();
        faces.push_back({head->stageBounds().center(), frame, drawFace(*head, frame)});
    }
    return faces;
}

// How much the face that changed most differs from itself at rest: each is compared with the face now nearest to
// where it was, drawn in the same frame.
double largestChange(const ActivityView& view, const std::vector<SeenFace>& rest) {
    const std::vector<DisplayObject*> heads = shownNamed(*view.activityView, {"head", "face"});
    double largest = 0;
    for (const SeenFace& face : rest) {
        const auto distance = [&](const DisplayObject* head) {
            const Point at = head->stageBounds().center();
            return std::hypot(at.x - face.at.x, at.y - face.at.y);
        };
        const auto nearest = std::ranges::min_element(heads, {}, distance);
        if (nearest == heads.end()) return 1;
        const BitmapData now = drawFace(**nearest, face.frame);
        largest = std::max(largest, difference(face.drawing, now));
    }
    return largest;
}

class ReactionsTest : public AppTest, public testing::WithParamInterface<Game> {
protected:
    ActivityView& start(int level = 1) {
        launch({.machine = {.edition = "english"}});
        startGame(*app, GetParam().theme, GetParam().type, level);
        return *runningGame()->aview;
    }
    void expectFacesTellAnswers(int level);
};

// A character that reacts is glad at a good answer and sorry at a wrong one: each of its faces (the `gaze`, drawn
// alone, so that raised arms do not count) differs between the two. Every one has a head that marks keep off.
TEST_P(ReactionsTest, GladAndSorryAreTwoFaces) {
    ActivityView& view = start();
    std::vector<Ref<MovieClip>> clips;
    collectClips(view.ui, clips);
    for (const auto& clip : clips) {
        for (const auto& [glad, sorry] : reactions) {
            if (!clip->hasLabel(glad) || !clip->hasLabel(sorry)) continue;
            SCOPED_TRACE(clip->path() + " " + glad + "/" + sorry);
            const int rest = clip->currentFrame();
            for (const char* label : {glad, sorry}) {
                clip->gotoAndStop(label);
                EXPECT_FALSE(boxes(*clip, {"head", "face"}).empty()) << "no head at " << label;
            }
            const auto gladFaces = faces(clip, glad);
            const auto sorryFaces = faces(clip, sorry);
            EXPECT_FALSE(gladFaces.empty()) << "no gaze, so no face to read";
            ASSERT_EQ(gladFaces.size(), sorryFaces.size());
            for (std::size_t face = 0; face < gladFaces.size(); ++face) {
                EXPECT_GT(difference(gladFaces[face], sorryFaces[face]), 0.02) << "face " << face;
            }
            clip->gotoAndStop(rest);
        }
    }
    // A memory game plays these itself, so its scene must have them.
    if (dynamic_cast<MemoryView*>(&view)) {
        for (const char* label : {"goodAnswer", "wrongAnswer"}) {
            EXPECT_TRUE(view.ui->child("character").hasLabel(label));
        }
    }
}

// The character's face tells an answer as the child sees it: half a second after a wrong one and after a good one,
// its face differs from itself at rest, and still does 0.9 s after it, near the second that a reaction lasts, since one
// over sooner is missed by a child who looks up from the cards or the thing just placed. Its pixels tell, not the
// labels of its frames: a reaction's face may end before its label does, or the scene play on to a face at rest. In a
// speaking game, whose rules give a wrong answer no reaction of the scene, the face is at rest again a second later.
// The face is read by the clock of the answer as it shows, since a player's move (a card turned back, a finger lifted)
// may go on for a while after it. At levels 2 and 3, as at level 1 many games name whatever the child takes and have no
// wrong answer.
void ReactionsTest::expectFacesTellAnswers(int level) {
    ActivityView& view = start(level);
    const ActivitySummary& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    // A face is at rest once no answer has come for longer than a reaction lasts: a player who aims wrong may still
    // catch a right thing on the way.
    Seconds lastAnswer = now();
    int answers = 0;
    Owner quiet;
    view.wrongAnswer.add(&quiet, [&] { lastAnswer = now(); });
    Runtime::current().enterFrame.add(&quiet, [&] {
        if (std::exchange(answers, summary.goodAnswers()) != answers) lastAnswer = now();
    });
    for (const Skill skill : {Skill::wrong, Skill::perfect}) {
        // Nothing tells when a wrong answer that is not booked came; such a game's own test reads its reaction.
        if (skill == Skill::wrong && !booksWrongAnswers(view)) continue;
        SCOPED_TRACE(skill == Skill::wrong ? "wrong answer" : "good answer");
        ASSERT_TRUE(app->waitUntil([&] { return now() - lastAnswer >= 1200ms; }));
        const auto rest = facesSeen(view);
        ASSERT_FALSE(rest.empty()) << "no face to tell";
        const int good = summary.goodAnswers();
        std::optional<Seconds> answered;
        std::optional<double> soon, held, later;
        Owner watch;
        view.wrongAnswer.add(&watch, [&] {
            if (skill == Skill::wrong && !answered) answered = now();
        });
        Runtime::current().enterFrame.add(&watch, [&] {
            if (skill == Skill::perfect && !answered && summary.goodAnswers() > good) answered = now();
            if (!answered) return;
            if (!soon && now() - *answered >= 500ms) soon = largestChange(view, rest);
            if (!held && now() - *answered >= 900ms) held = largestChange(view, rest);
            if (!later && now() - *answered >= 1600ms) later = largestChange(view, rest);
        });
        // A move may take no time at all (nothing worth a throw yet): the player is given time, not a count of moves.
        // A listening player plays on for a while, as one who drags lets go at the end; a speaking one stops at once,
        // so that a second wrong word cannot keep the face puzzled.
        const Seconds turn = view.isListeningGame ? 1s : 10ms;
        for (const Seconds end = now() + 30s; now() < end && !answered;) play(*app, skill, turn);
        ASSERT_TRUE(answered) << "no answer";
        ASSERT_TRUE(app->waitUntil([&] { return later.has_value(); }));
        EXPECT_GT(*soon, 0.04);
        EXPECT_GT(*held, 0.04) << "the face is at rest again too soon";
        if (skill == Skill::perfect || view.isListeningGame) continue;
        EXPECT_LT(*later, 0.02) << "still puzzled";
    }
}

TEST_P(ReactionsTest, FacesTellAnswers) {
    expectFacesTellAnswers(2);
}

// Level 3 brings things faster and asks the next word at once: the faces hold as long.
TEST_P(ReactionsTest, FacesTellAnswersAtLevel3) {
    expectFacesTellAnswers(3);
}

// Each face of `rest` as it is now: the head now nearest to where it was, drawn in the same frame.
std::vector<BitmapData> facesNow(const ActivityView& view, const std::vector<SeenFace>& rest) {
    const std::vector<DisplayObject*> heads = shownNamed(*view.activityView, {"head", "face"});
    std::vector<BitmapData> now;
    now.reserve(rest.size());
    for (const SeenFace& face : rest) {
        const auto distance = [&](const DisplayObject* head) {
            const Point at = head->stageBounds().center();
            return std::hypot(at.x - face.at.x, at.y - face.at.y);
        };
        const auto nearest = std::ranges::min_element(heads, {}, distance);
        now.push_back(nearest == heads.end() ? BitmapData(1, 1) : drawFace(**nearest, face.frame));
    }
    return now;
}

// A child who only kept quiet is not told off: half a second after a skip, each face that tells a wrong word looks
// otherwise than it did then, so that the skip is not read as a wrong answer, and nearer to its look at rest than to
// that: calm, as one who lets the item go by.
TEST_P(ReactionsTest, ASkipLooksUnlikeAWrongWord) {
    if (GetParam().type != "exp") GTEST_SKIP() << "a listening game has no skip";
    auto& view = dynamic_cast<ExpView&>(start(2));
    // Once the first item has come and the faces have settled on it.
    ASSERT_TRUE(app->waitUntil([&] { return view.soundTool->takesTaps(); }, 10s));
    app->wait(1200ms);
    const auto rest = facesSeen(view);
    ASSERT_FALSE(rest.empty()) << "no face to tell";
    std::optional<Seconds> answered;
    Owner watch;
    view.wrongAnswer.add(&watch, [&] { answered = answered.value_or(now()); });
    for (const Seconds end = now() + 10s; now() < end && !answered;) play(*app, Skill::wrong, 10ms);
    ASSERT_TRUE(answered) << "no wrong answer";
    ASSERT_TRUE(app->waitUntil([&] { return now() - *answered >= 500ms; }));
    const auto wrong = facesNow(view, rest);
    const std::string asked = view.target();
    ASSERT_TRUE(app->waitUntil([&] { return view.target() != asked; }, 25s)) << "no skip";
    app->wait(500ms);
    const auto skipped = facesNow(view, rest);
    int tellWrong = 0;
    for (std::size_t face = 0; face < rest.size(); ++face) {
        if (difference(rest[face].drawing, wrong[face]) <= 0.04) continue;
        ++tellWrong;
        const double fromWrong = difference(wrong[face], skipped[face]);
        EXPECT_GT(fromWrong, 0.04) << "face " << face << " looks as at a wrong word";
        EXPECT_LT(difference(rest[face].drawing, skipped[face]), fromWrong)
            << "face " << face << " looks nearer to a wrong word than to rest";
    }
    EXPECT_GT(tellWrong, 0) << "no face tells a wrong word";
}

// A face that draws a mouth of its own, in a glad or sorry reaction or a puzzled look, never shows the lip-sync mouth
// over it as well: through good and wrong answers and a skip, no shown lip-sync mouth lies on a head whose clip is on a
// reaction's label or whose eyes look glad or puzzled (a skip's look too) for longer than two frames in a row (the
// frame in which a face ends and the mouth comes back is not seen; a tenth of a second of two mouths is).
TEST_P(ReactionsTest, NoFaceShowsTwoMouths) {
    ActivityView& view = start(2);
    // What draws a mouth of its own on the head: the label it is on, or none.
    const auto reacting = [](const DisplayObject& head) -> std::string {
        const auto* sprite = dynamic_cast<const Sprite*>(&head);
        if (const auto* gaze = sprite ? sprite->find<MovieClip>("gaze") : nullptr) {
            // A sorry face that a skip shows unbothered is on a label of its own.
            if (const std::string look = gaze->currentLabel();
                look == "glad" || look == "puzzled" || look == "unbothered" || look == "skipped") {
                return look;
            }
        }
        for (const DisplayObject* above = head.parent(); above; above = above->parent()) {
            const auto* clip = dynamic_cast<const MovieClip*>(above);
            if (!clip) continue;
            for (const auto& [glad, sorry] : reactions) {
                if (clip->currentLabel() == glad || clip->currentLabel() == sorry) return clip->currentLabel();
            }
        }
        return {};
    };
    constexpr int framesNotSeen = 2;
    int checked = 0;
    int inARow = 0;
    for (const auto& [skill, time] : {std::pair{Skill::perfect, 8s}, {Skill::wrong, 6s}, {Skill::idle, 24s}}) {
        for (const Seconds end = now() + time; now() < end && view.isPlaying();) {
            play(*app, skill, Seconds(1.0 / framesPerSecond));
            std::string twice;
            for (const auto& mouth : mouthsOf(view)) {
                if (!mouth->isShown()) continue;
                const Point at = mouth->stageBounds().center();
                for (const DisplayObject* head : shownNamed(*view.activityView, {"head"})) {
                    if (!head->stageBounds().contains(at)) continue;
                    ++checked;
                    if (const std::string label = reacting(*head); !label.empty()) twice = head->path() + " " + label;
                }
            }
            inARow = twice.empty() ? 0 : inARow + 1;
            ASSERT_LE(inARow, framesNotSeen) << "two mouths on " << twice << " at " << now().count() << " s";
        }
    }
    if (checked == 0) GTEST_SKIP() << "no lip-sync mouth on a head";
}

// The names that scenes give a character's other sorry reactions, and its puzzled look at a thing that went by unnamed.
constexpr const char* otherReactions[] = {"sour", "loseEggs", "puzzled", "shrug", "skipped"};

// A character's arms, and what it holds in its hands, are seen in every frame of its glad, sorry and puzzled
// reactions: waved high, none of them goes behind its head or its hair, and let down or shrugged, none goes behind its
// body or what it holds. Each is drawn alone, then left out of the whole, which must change by at least a quarter of
// what it colours alone. The reacting clip alone plays on, so that the game cannot send it elsewhere meanwhile.
TEST_P(ReactionsTest, ArmsAndWhatTheyHoldAreSeenInEveryFrameOfAReaction) {
    ActivityView& view = start();
    std::vector<Ref<MovieClip>> clips;
    collectClips(view.ui, clips);
    std::vector<const char*> reactionLabels(std::begin(otherReactions), std::end(otherReactions));
    for (const auto& [glad, sorry] : reactions) reactionLabels.insert(reactionLabels.end(), {glad, sorry});
    constexpr int mostFrames = 600;
    int checked = 0;
    for (const auto& clip : clips) {
        std::vector<std::string> labels;
        for (const char* reaction : reactionLabels) {
            if (clip->hasLabel(reaction) && std::ranges::find(labels, reaction) == labels.end()) {
                labels.emplace_back(reaction);
            }
        }
        const int rest = clip->currentFrame();
        for (const std::string& label : labels) {
            // Each part that is hidden, by its place among those shown, and the frames in which it is.
            std::map<std::string, std::vector<int>> hidden;
            clip->gotoAndPlay(label);
            for (int frame = 1; frame <= mostFrames && clip->currentLabel() == label; ++frame) {
                const std::vector<PartSeen> parts = partsSeen(*clip, {"arm", "hand"});
                for (std::size_t index = 0; index < parts.size(); ++index) {
                    const PartSeen& part = parts[index];
                    if (part.alone == 0) continue;
                    ++checked;
                    if (part.seen <= part.alone / 4) {
                        hidden[part.part->name + " " + std::to_string(index)].push_back(frame);
                    }
                }
                const int shown = clip->currentFrame();
                MovieClip::advanceAll(*clip->parent());
                if (clip->currentFrame() == shown) break;
            }
            for (const auto& [part, frames] : hidden) {
                ADD_FAILURE() << clip->path() << " " << label << ": " << part << " is hidden in " << frames.size()
                              << " frames, from frame " << frames.front();
            }
        }
        if (!labels.empty()) clip->gotoAndStop(rest);
    }
    if (checked == 0) GTEST_SKIP() << "no arms in a reaction";
}

// Memory cards lie on the table of the scene, large enough for a finger.
TEST_P(ReactionsTest, MemoryCardsLieOnTheTable) {
    ActivityView& view = start();
    if (!dynamic_cast<MemoryView*>(&view)) GTEST_SKIP() << "not a memory game";
    const Rect surface = view.ui->child("board.surface").stageBounds();
    const auto cards = Driver::findAll<MemoryCard>(view.ui);
    EXPECT_EQ(cards.size(), 12U);
    for (const auto& card : cards) {
        const Rect box = card->stageBounds();
        EXPECT_TRUE(surface.contains(box.topLeft()) && surface.contains({box.right() - 1, box.bottom() - 1}))
            << card->name << " off the table";
        EXPECT_GE(std::min(box.width, box.height), 80) << card->name;
    }
}

// Marks land beside heads, faces, bodies and portraits, never on them, on the screen and clear of the bar, and are gone
// within a second; the scene's eyes turn to what happens.
TEST_P(ReactionsTest, MarksKeepOffFacesAndGoWithinASecond) {
    ActivityView& view = start();
    const auto& marks = view.activityInterface->get<Sprite>("marks");
    // When each mark came, and whether its place has been judged: once it shows, as it is laid out after its frame.
    std::map<const DisplayObject*, std::pair<Seconds, bool>> seen;
    bool looked = false;
    int shown = 0;
    const auto inspect = [&] {
        // A mark that is gone may leave its address to the next one.
        std::erase_if(seen, [&](const auto& entry) {
            return std::ranges::none_of(marks.children(), [&](const auto& mark) { return mark.get() == entry.first; });
        });
        for (const auto& mark : marks.children()) {
            // The hand that shows how a thing is dragged is no mark: it rides on that thing until the child drags.
            if (mark->name == "dragHint") continue;
            auto& [came, judged] = seen.try_emplace(mark.get(), now(), false).first->second;
            EXPECT_LT(now() - came, 1s);
            if (judged || mark->alpha <= 0) continue;
            judged = true;
            ++shown;
            const Rect box = mark->stageBounds();
            const Rect middle = markMiddle(box);
            // Less a rounding, as a mark may be put against the edge.
            EXPECT_EQ(hiddenParts(middle.grown(-0.5), Runtime::current().stage().size()), std::vector<std::string>{})
                << "a mark under the bar or off the screen: " << middle.x << "," << middle.y << " " << middle.width
                << "x" << middle.height;
            // And all of it but the glow, the widest of a star's parts, is on the screen: a cross half off the edge
            // reads as no cross.
            const auto parts = dynamic_cast<const Sprite&>(*mark).children();
            const auto widest = std::ranges::max_element(
                parts, {}, [](const Ref<DisplayObject>& part) { return part->stageBounds().width; });
            Rect drawn;
            for (auto part = parts.begin(); part != parts.end(); ++part) {
                if (parts.size() == 1 || part != widest) drawn = drawn.united((*part)->stageBounds());
            }
            const Size screen = Runtime::current().stage().size();
            EXPECT_TRUE(drawn.x > -0.5 && drawn.y > -0.5 && drawn.right() < screen.width + 0.5 &&
                        drawn.bottom() < screen.height + 0.5)
                << "a mark cut by the edge: " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
            for (const Rect& head : boxes(*view.activityView, {"head", "face", "body", "portrait"})) {
                EXPECT_FALSE(head.intersects(middle))
                    << "a mark on a face or a body, " << shown << " marks in: " << middle.x << "," << middle.y << " "
                    << middle.width << "x" << middle.height << " on " << head.x << "," << head.y << " " << head.width
                    << "x" << head.height;
            }
        }
        std::vector<const DisplayObject*> gazes;
        collect(*view.activityView, {"gaze"}, gazes);
        looked = looked || std::ranges::any_of(gazes, [](const DisplayObject* gaze) { return gaze->x != 0; });
    };
    Owner watch;
    Runtime::current().enterFrame.add(&watch, inspect);
    play(*app, Skill::wrong, 15s);
    play(*app, Skill::perfect, 15s);
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Every, ReactionsTest, testing::ValuesIn(finishedGames()), testing::PrintToStringParamName());

struct Shaped {
    std::string theme;
    Size screen;
};

void PrintTo(const Shaped& game, std::ostream* out) {
    *out << game.theme << "_comp_" << game.screen.width;
}

// Scenes whose people stand so close around each thing that no place beside it is clear of their faces: there the star
// keeps off the faces first, and may come nearer another thing.
constexpr const char* crowded[] = {"everydayClothes", "summerClothes", "house", "music", "jobs",
                                   "meals",           "winterSports",  "travel"};

std::vector<Shaped> listeningGamesAtEachShape() {
    std::vector<Shaped> games;
    for (const Game& game : finishedGames()) {
        if (game.type != "comp" || std::ranges::find(crowded, game.theme) != std::end(crowded)) continue;
        for (const Size screen : {Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}})
            games.push_back({game.theme, screen});
    }
    return games;
}

// The word that a thing of the scene stands for: its name or the label it shows, if either is a word of the game.
std::string wordOf(const DisplayObject& object, const std::vector<std::string>& words) {
    if (object.name == "head" || object.name == "face") return {};
    if (std::ranges::find(words, object.name) != words.end()) return object.name;
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    if (clip && std::ranges::find(words, clip->currentLabel()) != words.end()) return clip->currentLabel();
    return {};
}

void collectOnOffer(const DisplayObject& object, const std::vector<std::string>& words,
                    std::vector<std::pair<std::string, const DisplayObject*>>& found) {
    if (!object.visible || object.alpha <= 0) return;
    if (std::string word = wordOf(object, words); !word.empty()) {
        found.emplace_back(word, &object);
        return;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) collectOnOffer(*child, words, found);
    }
}

void collectPictures(const DisplayObject& object, std::vector<Rect>& pictures) {
    if (!object.visible || object.alpha <= 0) return;
    if (dynamic_cast<const Bitmap*>(&object)) return pictures.push_back(object.stageBounds());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) collectPictures(*child, pictures);
    }
}

double distanceTo(Point point, Rect box) {
    const double dx = std::max({box.x - point.x, 0.0, point.x - box.right()});
    const double dy = std::max({box.y - point.y, 0.0, point.y - box.bottom()});
    return std::hypot(dx, dy);
}

class PraisedThingTest : public AppTest, public testing::WithParamInterface<Shaped> {};

// The star of a good answer bursts at the thing answered: its middle is nearer that thing than any other thing on offer
// (what is named after or shows another word of the game), and covers none of their pictures, so that it never seems
// to praise another number, photo or animal.
TEST_P(PraisedThingTest, TheStarIsNearestTheThingAnswered) {
    launch({.machine = {.edition = "english", .size = GetParam().screen}});
    startGame(*app, GetParam().theme, "comp", 3);
    const ActivityView& view = *runningGame()->aview;
    const auto& marks = view.activityInterface->get<Sprite>("marks");
    const std::vector<std::string> words = ActivityContent::getThemeVocabularyList(GetParam().theme);
    std::vector<const DisplayObject*> judged;
    int stars = 0;
    const auto inspect = [&] {
        std::erase_if(judged, [&](const DisplayObject* mark) {
            return std::ranges::none_of(marks.children(), [&](const auto& shown) { return shown.get() == mark; });
        });
        for (const auto& mark : marks.children()) {
            if (mark->name != "GoodAnswerUI" || mark->alpha <= 0) continue;
            if (std::ranges::find(judged, mark.get()) != judged.end()) continue;
            judged.push_back(mark.get());
            const Rect answered = view.lastMarked();
            if (answered.isEmpty()) continue;
            ++stars;
            std::vector<std::pair<std::string, const DisplayObject*>> offered;
            collectOnOffer(*view.activityView, words, offered);
            const Rect middle = markMiddle(mark->stageBounds());
            const double own = distanceTo(middle.center(), answered);
            for (const auto& [word, thing] : offered) {
                // The thing answered, a part of it, or what holds it.
                const Rect box = thing->stageBounds();
                const Rect shared = box.intersected(answered);
                const double smaller = std::min(box.width * box.height, answered.width * answered.height);
                if (!shared.isEmpty() && shared.width * shared.height > smaller / 2) continue;
                EXPECT_LT(own, distanceTo(middle.center(), box))
                    << "the star at " << middle.center().x << "," << middle.center().y << " for " << answered.x << ","
                    << answered.y << " " << answered.width << "x" << answered.height << " is nearer " << word << " at "
                    << box.x << "," << box.y << " " << box.width << "x" << box.height;
                std::vector<Rect> pictures;
                collectPictures(*thing, pictures);
                for (const Rect& picture : pictures) {
                    EXPECT_FALSE(picture.intersects(middle)) << "the star covers " << word << ": " << middle.x << ","
                                                             << middle.y << " " << middle.width << "x" << middle.height;
                }
            }
        }
    };
    Owner watch;
    Runtime::current().enterFrame.add(&watch, inspect);
    play(*app, Skill::perfect, 40s);
    if (stars == 0) GTEST_SKIP() << "the player gave no good answer here";
}

INSTANTIATE_TEST_SUITE_P(Every, PraisedThingTest, testing::ValuesIn(listeningGamesAtEachShape()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
