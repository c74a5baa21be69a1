/*
 * Writes small clip scripts, pictures and texts into a content folder, compiles them, and checks
 * what comes out. Most tests create a clip from the compiled library and read its children's
 * places, labels and frames, in units twice those of the script. The last two look at the faults
 * instead: the message that stops a compile, and the list of what is wrong with the interface
 * texts.
 */
#include "runtime/text/TextField.h"
#include "tools/pack/PackTest.h"

namespace kz::pack {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The first object of that name at any depth inside a sprite.
const DisplayObject* deepChild(const Sprite& in, std::string_view name) {
    // Goes depth first: a match deep inside an earlier child is found before a later child of the
    // sprite itself. Gives null if no object has the name.
    for (const auto& child : in.children()) {
        if (child->name == name) return child.get();
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (const DisplayObject* found = sprite ? deepChild(*sprite, name) : nullptr) return found;
    }
    return nullptr;
}

// Scripts call their main clip `a`, the default of show, which also puts the clip on the stage so
// that frames run and stage positions can be read.
class ClipCompilerTest : public PackTest {
protected:
    Ref<MovieClip> show(BytesView clips, std::string_view name = "a") {
        auto clip = compile(clips)->createClip(name);
        stage().addChild(clip);
        return clip;
    }
};

TEST_F(ClipCompilerTest, PlacesChildrenInDoubledUnitsAboutTheirAnchors) {
    write("themes/fruits/wide.svg", R"(<svg viewBox="0 0 40 20"><rect width="40" height="20"/></svg>)");
    const auto clip = show(R"(
clip a
  pic wide name=own at=10,10
  pic wide name=fitted at=100,100 size=80   # a comment, unlike the colour below
  pic wide name=standing at=100,100 size=80,80 anchor=bottom
  pic wide name=stretched size=10,30 stretch
  rect name=box at=5,5 size=10,20 fill=#f00 scale=2
  zone spot at=(1+2*3),(-8/2) \
       size=4,4 anchor=center
)");
    // `fitted` keeps the picture's 2:1 shape within its 80, so it is 160 by 80 about the centre
    // 200,200, while `standing` has the same size with its lower edge at 200. `box` doubles twice,
    // by unit and by scale, from 10 by 20 to 40 by 80. `spot` works out at 7,-4, so its centre is
    // 14,-8 and its corner 10,-12.
    const std::pair<const char*, Rect> cases[] = {
        {"own", {20, 20, 80, 40}},         {"fitted", {120, 160, 160, 80}}, {"standing", {120, 120, 160, 80}},
        {"stretched", {-10, -30, 20, 60}}, {"box", {10, 10, 40, 80}},       {"spot", {10, -12, 8, 8}},
    };
    for (const auto& [name, box] : cases) EXPECT_EQ(clip->child(name).bounds(), box) << name;
}

TEST_F(ClipCompilerTest, LabelsCountTheirOwnFramesAndEndAsTheySay) {
    const auto clip = show(R"(
clip a
  group always
  label rest
  label idle frames=5 end=loop
  label jump end=goto:idle
    group body at=0,50 scale=2
      key 3 y=-20 scale=1.5 ease=linear
      key 9 rotate=90
    group late from=3 to=4
    event landed at=9
)");
    int landings = 0;
    clip->on("landed").add(this, [&] { ++landings; });
    runFrames(3);
    EXPECT_EQ(clip->currentLabel(), "rest");

    // The body starts at y 50, doubled to 100, and the key at frame 3 shifts it by -20, doubled to
    // -40. One frame on, at frame 2, it is halfway, at 80; at frame 4 it has settled at 60, with a
    // scale of 2 times 1.5. `late` lasts from frame 3 to 4, so it is missing at the first look and
    // there at the second.
    clip->gotoAndPlay("jump");
    runFrames(1);
    EXPECT_EQ(clip->child("body").y, 80);
    EXPECT_FALSE(clip->find("late"));
    runFrames(2);
    EXPECT_EQ(clip->child("body").y, 60);
    EXPECT_EQ(clip->child("body").scaleX, 3);
    EXPECT_TRUE(clip->find("late") && clip->find("always"));
    // Long enough to finish `jump` and go round the five frames of `idle` several times, so a
    // count of one shows that the event belongs to frame 9 of `jump` alone.
    runFrames(40);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(clip->currentLabel(), "idle");
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(ClipCompilerTest, AMotionPlaysInsideAChildAndLeavesItToTheCode) {
    const auto clip = show(R"(
motion slide frames=11
  key 11 x=50 ease=linear
clip rig
  label idle
  label happy
    group head
clip a
  label still
    use rig name=hero motion=slide:21
)");
    // The code's own x and label must survive the motion. The hero is stopped at `happy`, the
    // label that holds `head`, yet the slide goes on: after 10 of the 20 steps between 21 frames,
    // the head is half of the doubled 50 further on, at 1050, while hero.x still reads 1000.
    MovieClip& hero = clip->child("hero");
    hero.x = 1000;
    hero.gotoAndStop("happy");
    runFrames(10);
    EXPECT_EQ(hero.x, 1000);
    EXPECT_EQ(clip->child("hero.head").localToGlobal({}).x, 1050);
    runFrames(10);
    EXPECT_EQ(hero.localToGlobal({}).x, 1000);
}

TEST_F(ClipCompilerTest, RepeatsTemplatesAndSharedClips) {
    write("texts/a.txt", "[A.hi]\nde: a\nen: b\nes: c\nfr: En {taught} !\nit: e\npt: f\n");
    write("common/kit.clips", R"(
template perWord name extra=
  clip ${theme}_$type_$name
    for word in @words
      label $word $extra
        slot
clip used
clip unused
  pic missing
)");
    // The gap of 10 is over 5, so it becomes 20. In the second round for `right`, i is 2, which
    // names the group right4 and puts it at 40,2, doubled to 80,4. On the card, only the first
    // word shows the title; later ones, such as banana, show the shared clip `used` under the
    // word's own name.
    const auto library = compile(R"(
let gap=10
apply perWord name=card
  if $word_index < 1
    text title "@A.hi:fr" size=100,20
  else
    use used name=$word
clip fruits_comp_row
  if $gap > 5
    let gap=20
  else
    let gap=0
  for key,y in left,1 right,2
    for i in 1..2
      group $key($i*2) at=($i*$gap),$y
clip Copy like=fruits_comp_row
)");
    const auto card = library->createClip("fruits_comp_card");
    EXPECT_EQ(card->textField("title").text(), "En espagnol !");
    card->gotoAndStop("banana");
    EXPECT_TRUE(card->find("banana") && !card->find("title"));
    // The 'let' under the 'if' still holds in the loop after it.
    EXPECT_EQ(library->createClip("Copy")->child("right4").position(), (Point{80, 4}));
    // This shared clip asks for a picture that does not exist. The compile succeeds because
    // nothing uses the clip, so it is left out.
    EXPECT_FALSE(library->hasClip("unused"));
}

// No theme may use every place of the shared kit yet, so each is compiled here, with colours of its own.
TEST_F(ClipCompilerTest, CompilesEveryPlaceOfTheSharedKit) {
    for (const std::string file : {"places.clips", "places.svg"}) {
        write("common/" + file, readFile(sourceFolder() / "content/common" / file));
    }
    const auto library = compile(R"(
clip fruits_comp_decor
  apply room wall=#cde8f7 sofa=#8f63ee
  apply kitchen cupboards=#f2a86b
  apply shopFront awning=#3bb0f3
  apply park
  apply bay
  apply shore
  apply shelves name=books x=100 y=50 w=300
  apply standTable name=stand x=500 y=300 w=400
)");
    const auto decor = library->createClip("fruits_comp_decor");
    EXPECT_NEAR(decor->width(), 2 * 1665, 2);
    // Each x is the middle of the piece's own width, doubled: 150 becomes 300 for the shelves, and
    // 200 becomes 400 for the table.
    EXPECT_EQ(decor->child("books.board2").position(), (Point{300, 470}));
    EXPECT_EQ(decor->child("stand.top").position(), (Point{400, 60}));
}

// A prop held by the shared character goes up with the arm that holds it when the character cheers, rather than
// staying where the hand was; a still arm keeps its hand, and what it holds, where they were.
TEST_F(ClipCompilerTest, APropHeldByTheCharacterGoesWhereItsArmGoes) {
    // The test takes the real character from the source folder, so a change to its arms or hands
    // there is checked here.
    for (const std::string file : {"person.clips", "person.svg"}) {
        write("common/" + file, readFile(sourceFolder() / "content/common" / file));
    }
    const auto library = compile(R"(
clip fruits_comp_decor
  group holding
    apply person skin=#c68e63 hair=#241a14 style=short top=#8f63ee legs=#37474f held=right
      rect name=prop at=-10,-10 size=20,20
  group still
    apply personBody skin=#c68e63 top=#8f63ee legs=#37474f right=140 arms=wave held=right still=right
      rect name=prop at=-10,-10 size=20,20
)");
    const auto decor = library->createClip("fruits_comp_decor");
    stage().addChild(decor);
    MovieClip& person = decor->child("holding");
    // Finds and measures the prop anew at each call, so that the checks before and after the cheer
    // both read its place at that moment.
    const auto prop = [&] { return deepChild(person, "prop")->stageBounds().center(); };
    const Point atRest = prop();
    // The hand hangs at the side, right of the body and below the shoulder.
    EXPECT_GT(atRest.x, 2 * 44);
    EXPECT_GT(atRest.y, 2 * -172);
    person.gotoAndPlay("goodAnswer");
    runFrames(20);
    // Up is negative, so the prop must rise above -404, which is 60 beyond the shoulder's doubled
    // -172.
    EXPECT_LT(prop().y, 2 * -172 - 60) << "the raised hand left the prop behind";

    const auto stillProp = [&] { return deepChild(decor->child("still"), "prop")->stageBounds().center(); };
    // The reference is taken while the clip is already running, and twelve frames later the prop
    // may be at most half a unit away, even though this character is given waving arms.
    const Point first = stillProp();
    runFrames(12);
    EXPECT_NEAR(stillProp().x, first.x, 0.5);
    EXPECT_NEAR(stillProp().y, first.y, 0.5);
}

TEST_F(ClipCompilerTest, FaultsNameTheirFileAndLine) {
    write("common/kit.clips", "template hat picture\n  pic $picture\ntemplate forever\n  apply forever\n");
    const std::tuple<const char*, int, const char*> cases[] = {
        {"clip a\n  pic noto:coww", 2, "unknown picture 'noto:coww'"},
        {"clip a\n  pic word:pear", 2, "'pear' has no picture"},
        {"clip a\n\n  apply hat picture=nope", 3, "kit.clips:2"},
        {"clip a\n  apply hat", 2, "needs picture="},
        {"clip a\n  apply forever", 2, "applies itself"},
        {"clip a\n  label x end=goto:y", 2, "unknown label 'y'"},
        {"clip b\nclip a\n  use b label=y", 3, "no label 'y'"},
        {"clip a\n  group\n    use a", 3, "contains itself"},
        {"clip a\nclip a", 2, "also defined"},
        {"clip a\n  rect size=1 colour=#fff", 2, "does not take 'colour='"},
        {"clip a\n  rect size=1 fill=red", 2, "not a colour"},
        {"clip a\n  rect size=(1/0)", 2, "not a number"},
        {"clip a\n  group at=$x,0", 2, "$x has no value"},
        {"clip a\n  group mask=hole", 2, "no sibling"},
        {"clip a\n  group motion=dance", 2, "unknown motion"},
        {"clip a\n  label x frames=3\n    event e at=4", 3, "fewer frames"},
        {"clip a\n    group\n  group", 3, "not in line"},
        {"clip a\n  text \"open size=1", 2, "not closed"},
        {"clip a\nsound fruits_comp_x nonesuch", 2, "nonesuch"},
    };
    for (const auto& [clips, line, message] : cases) {
        EXPECT_THAT(errorOf(clips), AllOf(HasSubstr("comp.clips:" + std::to_string(line)), HasSubstr(message)));
    }
}

TEST_F(ClipCompilerTest, ATextMustBeThereOnceInEveryLanguage) {
    write("texts/a.txt", "[A.one]\nde: a\nen: b\nes: c\nfr: d\npt: f\n\n[A.one]\n");
    EXPECT_THAT(
        InterfaceTexts(content / "texts", "french").faults(),
        ElementsAre(HasSubstr("a.txt:8: 'A.one' is also defined"), HasSubstr("a.txt:1: 'A.one' has no text in 'it'")));
}

}  // namespace
}  // namespace kz::pack
