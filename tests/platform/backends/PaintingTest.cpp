#include <gmock/gmock.h>

#include <QRegion>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <numbers>
#include <thread>

#include "platform/backends/qt/painting/Canvas.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr const char* redDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="red"/></svg>)";

// Counts how often it is rasterised, or painted if it wants no raster.
struct CountingSquare : Visual, Paintable {
    explicit CountingSquare(bool rastered = true) : rastered(rastered) {}
    Rect bounds() const override { return {0, 0, 100, 100}; }
    Rect paintBounds() const override { return bounds(); }
    void draw(QPainter& on, ScenePainter&) const override {
        ++draws;
        on.fillRect(toQt(bounds()), Qt::red);
    }
    bool wantsRaster(double) const override { return rastered; }
    bool rastered;
    mutable int draws = 0;
};

// A photo's worth of drawing, which the painter of a window draws on a thread of its own; or, not a bitmap, a drawing's
// worth, parsed anew each time, which a frame draws itself but a window's painter may draw ahead.
struct SlowSquare : Visual, Paintable {
    explicit SlowSquare(bool bitmap = true, double side = 100) : bitmap(bitmap), side(side) {}
    Rect bounds() const override { return {0, 0, side, side}; }
    Rect paintBounds() const override { return bounds(); }
    void draw(QPainter& on, ScenePainter&) const override {
        ++draws;
        on.fillRect(toQt(bounds()), Qt::red);
    }
    bool isSlowToDraw() const override { return true; }
    bool isBitmap() const override { return bitmap; }
    bool bitmap;
    double side;
    mutable std::atomic<int> draws = 0;
};

class PaintingTest : public RuntimeTest {
protected:
    explicit PaintingTest(Size size = {400, 300})
        : RuntimeTest({.size = size}), screen(size.width, size.height, QImage::Format_RGB32) {}

    static Ref<Bitmap> addPicture(Sprite& parent, Point at, const Bytes& file = redDisc) {
        auto picture = parent.add<Bitmap>();
        picture->setVisual(platform().graphics->drawing("ball", std::make_shared<Bytes>(file), 100, 100));
        picture->setPosition(at);
        return picture;
    }

    static Ref<Shape> addBox(Sprite& parent, const Rect& box, double alpha = 1) {
        auto shape = parent.add<Shape>();
        shape->beginFill(0x0000FF, alpha).drawRect(box);
        return shape;
    }

    std::uint32_t pixelAt(int x, int y) { return machine.screenshot().argb[y * screen.width() + x]; }

    // Returns the number of pixels that were painted.
    int present() { return present(canvas); }
    int present(Canvas& on) {
        int painted = 0;
        for (const QRect& part : on.update(stage().scene(), screen.size())) painted += part.width() * part.height();
        on.repaint(screen);
        return painted;
    }

    int pixelsUnlikeAFreshPainting() {
        const Pixels fresh = machine.screenshot();
        int unlike = 0;
        for (int i = 0; i < std::ssize(fresh.argb); ++i) {
            const QRgb kept = screen.pixel(i % screen.width(), i / screen.width());
            unlike += std::abs(qGreen(kept) - qGreen(fresh.argb[i])) + std::abs(qRed(kept) - qRed(fresh.argb[i])) > 8;
        }
        return unlike;
    }

    Canvas canvas;
    QImage screen;
};

// A screen on which a whole repaint is spread over several threads.
class LargePaintingTest : public PaintingTest {
protected:
    LargePaintingTest() : PaintingTest({1000, 700}) {}
};

TEST_F(PaintingTest, DrawingsAreStretchedPlacedAndTouchedOnTheirPaint) {
    const Bytes png = platform().graphics->encodePng({{2, 2}, {blue, blue, blue, blue}});
    EXPECT_EQ(platform().graphics->decodeImage(png).argb, std::vector(4, blue));
    const auto holder = stage().add<Sprite>();
    addPicture(*holder, {300, 20})->setScale(0.5);
    addPicture(*holder, {200, 100})->scaleX = -1;
    addPicture(stage(), {0, 200}, png);

    EXPECT_EQ(pixelAt(325, 45), red);
    EXPECT_EQ(pixelAt(355, 45), white);
    EXPECT_EQ(pixelAt(150, 150), red);
    EXPECT_EQ(pixelAt(99, 299), blue);
    EXPECT_EQ(pixelAt(100, 299), white);
    EXPECT_EQ(&stage().targetAt({150, 150}), holder.get());
    EXPECT_EQ(&stage().targetAt({102, 102}), &stage()) << "the empty corner of a round picture";
}

TEST_F(PaintingTest, MasksShowWhatIsUnderTheirFillsEvenTransparentOnes) {
    const auto round = make<Shape>();
    round->beginFill(0, 0).drawCircle({50, 50}, 50);
    addBox(stage(), {0, 0, 200, 200})->setMask(round);
    addBox(stage(), {200, 0, 200, 200})->setMask(addBox(stage(), {250, 50, 50, 50}, 0));

    for (const auto& [x, y, color] : {std::tuple{50, 50, blue},
                                      {5, 5, white},
                                      {150, 50, white},
                                      {250, 50, blue},
                                      {249, 50, white},
                                      {299, 100, white}}) {
        EXPECT_EQ(pixelAt(x, y), color) << x << "," << y;
    }
}

TEST_F(PaintingTest, AShapeThatOnlyTakesTouchesIsNeverPainted) {
    const auto zone = addBox(stage(), {50, 50, 100, 100}, 0);
    zone->lineStyle(4, 0xFF0000, 0).drawRect({0, 0, 20, 20});
    present();
    for (int frame = 0; frame < 3; ++frame) {
        zone->x += 40;
        zone->rotation += 10;
        EXPECT_EQ(present(), 0);
    }
    zone->lineStyle(4, 0xFF0000, 1).drawRect({0, 0, 20, 20});
    EXPECT_GT(present(), 0) << "once it has a visible outline";
}

TEST_F(PaintingTest, ShadowsFallOneWayAndGlowsAllRoundBothBehindTheirObject) {
    addBox(stage(), {50, 50, 50, 50})->filters = {{.color = 0xFF0000, .blur = 2, .distance = 20, .angle = 90}};
    addBox(stage(), {250, 50, 50, 50})->filters = {{.color = 0xFF0000, .blur = 16, .strength = 4}};

    for (const auto& [x, y, color] : {std::tuple{75, 95, blue},
                                      {75, 110, red},
                                      {75, 40, white},
                                      {275, 75, blue},
                                      {248, 75, red},
                                      {275, 101, red},
                                      {230, 75, white}}) {
        EXPECT_EQ(pixelAt(x, y), color) << x << "," << y;
    }
}

TEST_F(PaintingTest, ADamagedPictureIsNamedOnceAndTheRestIsPainted) {
    std::vector<std::string> errors;
    machine.runtime().uncaughtError.add(this, [&](const std::string& error) { errors.push_back(error); });
    const Bytes png = platform().graphics->encodePng({{2, 2}, {blue, red, blue, red}});
    for (const Bytes& file : {Bytes(), Bytes("<svg><circle"), png.substr(0, png.size() / 2)}) {
        stage().removeChildren();
        errors.clear();
        addPicture(stage(), {}, file);
        addBox(stage(), {0, 0, 10, 10});
        EXPECT_EQ(pixelAt(5, 5), blue);
        EXPECT_EQ(pixelAt(50, 50), white);
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("ball")));
        EXPECT_THROW(platform().graphics->decodeImage(file), std::runtime_error);
    }
}

TEST_F(PaintingTest, AbsurdTransformsAreSurvived) {
    const auto picture = addPicture(stage(), {});
    picture->filters = {{}};
    for (const double scale : {0.0, 1e-9, 1e9, std::nan("")}) {
        picture->setScale(scale);
        present();
    }
    EXPECT_EQ(machine.runtime().errorCount(), 0);
}

TEST_F(PaintingTest, TextWrapsAlignsAndCountsUnicodeCharacters) {
    const TextFormat format{.size = 20, .align = TextAlign::right, .leading = 5};
    const auto text = platform().graphics->text({{{"año 🙂 mañana\n", format}}, 100, true});
    const auto& lines = text->lines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1].firstCharacter, 6);
    EXPECT_NEAR(lines[1].box.right(), 100, 0.01);
    EXPECT_NEAR(lines[1].box.y, lines[0].box.bottom() + 5, 0.01);
    EXPECT_EQ(text->characterBox(6).topLeft(), lines[1].box.topLeft());
    EXPECT_EQ(text->characterBox(13).y, lines[2].box.y);
    EXPECT_GT(platform().graphics->text({{{"", format}}})->lines().at(0).box.height, 20);
}

TEST_F(PaintingTest, LettersSetAgainKeepTheirWeightAndSize) {
    // Letters are loaded from their font once, and shared by every text that shows them again: a bold word after a
    // plain one is still bold, and a letter set twice as large as the one before it in a text is twice as tall.
    const auto inked = [&](TextFormat format) {
        stage().removeChildren();
        stage().add<TextField>(format)->setText("Wim");
        const Pixels shot = machine.screenshot();
        return std::ranges::count_if(shot.argb, [](std::uint32_t pixel) { return qGreen(pixel) < 128; });
    };
    const auto plain = inked({.size = 40});
    ASSERT_GT(plain, 100);
    EXPECT_GT(inked({.size = 40, .bold = true}), plain * 1.15);
    EXPECT_EQ(inked({.size = 40}), plain);
    const auto inkHeight = [&](double second) {
        const auto text = platform().graphics->text({{{"o", {.size = 20}}, {"o", {.size = second}}}});
        return dynamic_cast<const Paintable&>(*text).paintBounds().height;
    };
    const double small = inkHeight(20);
    EXPECT_NEAR(inkHeight(40), 2 * small, small * 0.2);
}

TEST_F(PaintingTest, ADrawingDrawnAgainAfterManyOthersIsDrawnAsBefore) {
    // Small drawings keep their parsed file while they are among the last few dozen drawn; others parse it again. The
    // second round's drawings take the places of the first's, which are gone.
    for (int round = 0; round < 2; ++round) {
        stage().removeChildren();
        std::vector<Ref<Bitmap>> pictures;
        for (int i = 0; i < 64; ++i) {
            pictures.push_back(addPicture(stage(), {(i % 8) * 50.0, (i / 8) * 36.0}));
            pictures.back()->setScale(0.3);
        }
        present();
        for (const int shown : {0, 63}) {
            pictures[shown]->setScale(0.34);
            const Point middle = pictures[shown]->stageBounds().center();
            EXPECT_EQ(pixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y)), red);
        }
        EXPECT_EQ(pixelAt(398, 298), white);
    }
}

TEST_F(PaintingTest, EveryChangeIsRepaintedWhereItShowsAndAStillSceneNotAtAll) {
    const auto group = stage().add<Sprite>();
    const auto ball = addPicture(*group, {20, 20});
    const auto box = addBox(stage(), {60, 60, 50, 50});
    const auto label = stage().add<TextField>(TextFormat{.size = 30});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"move", [&] { ball->x += 30.4; }},
        {"fade", [&] { box->alpha = 0.5; }},
        {"raise", [&] { stage().addChild(group); }},
        {"scale", [&] { ball->setScale(1.1); }},
        {"turn", [&] { ball->rotation = 20; }},
        {"write", [&] { label->setText("¿Qué?"); }},
        {"add a shadow", [&] { group->filters = {{.blur = 8, .distance = 6}}; }},
        {"scale inside a group", [&] { ball->setScale(0.7); }},
        {"mask",
         [&] {
             label->setMask(addBox(stage(), {0, 0, 30, 40}));
         }},
        {"move the mask", [&] { label->mask()->x = 20; }},
        {"hide", [&] { group->visible = false; }},
        {"remove", [&] { box->removeFromParent(); }},
    };
    EXPECT_EQ(present(), 400 * 300);
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_LT(present(), 400 * 300 / 2);
        // What was stretched in a hurry is made sharp.
        present();
        EXPECT_EQ(present(), 0);
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }
}

// A small curved shape is copied from a raster as a picture is, a large one drawn afresh where it shows; either way
// it looks as a fresh painting does after every change.
TEST_F(PaintingTest, CurvedShapesLookAsDrawnWhateverTheyDo) {
    stage().add<Shape>()->beginFill(0x33AA55).drawEllipse({-100, -100, 600, 500});
    const auto bubble = stage().add<Shape>();
    bubble->beginFill(0xBFE9FF, 0.5).drawCircle({0, 0}, 40);
    bubble->setPosition({100, 100});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"move", [&] { bubble->x += 37.3; }},     {"move a little", [&] { bubble->y += 1.6; }},
        {"fade", [&] { bubble->alpha = 0.4; }},   {"scale", [&] { bubble->setScale(1.6); }},
        {"turn", [&] { bubble->rotation = 30; }}, {"grow past the raster's size", [&] { bubble->setScale(6); }},
    };
    present();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        present();
        present();
        EXPECT_EQ(present(), 0);
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }
}

TEST_F(PaintingTest, ALineThatFollowsAFingerIsRepaintedAlongItselfNotOverItsBounds) {
    addPicture(stage(), {150, 100});
    const auto line = stage().add<Shape>();
    const auto drawTo = [&](Point end) { line->clear().lineStyle(4, 0xFFFFFF).moveTo({20, 20}).lineTo(end); };
    drawTo({380, 280});
    present();
    for (const Point end : {Point{377, 282}, Point{200, 285}, Point{200, 285}}) {
        drawTo(end);
        // Its bounds alone are more than 360 by 260 pixels.
        EXPECT_LT(present(), 400 * 300 / 4);
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }
    // A curve is followed too, and a line with a fill is not.
    line->clear().lineStyle(4, 0xFFFFFF).moveTo({20, 20}).curveTo({380, 20}, {380, 280});
    present();
    line->clear().lineStyle(4, 0xFFFFFF).moveTo({20, 20}).curveTo({370, 20}, {380, 280});
    EXPECT_LT(present(), 400 * 300 / 3);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    line->clear().beginFill(0x0000FF).lineStyle(4, 0xFFFFFF).moveTo({20, 20}).lineTo({380, 280}).lineTo({20, 280});
    present();
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, WhatAnOpaquePictureCoversIsNotPainted) {
    const auto hidden = std::make_shared<CountingSquare>(false);
    stage().add<Bitmap>()->setVisual(hidden);
    const Bytes png = platform().graphics->encodePng({{2, 2}, {blue, blue, blue, blue}});
    const auto cover = addPicture(stage(), {-10, -10}, png);
    cover->setScale(5);
    const auto ball = addPicture(stage(), {0, 0});
    for (const auto& [coverAlpha, painted] : {std::pair{1.0, false}, {0.99, true}}) {
        cover->alpha = coverAlpha;
        present();
        const int drawsBefore = hidden->draws;
        for (int frame = 0; frame < 5; ++frame) {
            ball->x += 7;
            present();
        }
        EXPECT_EQ(hidden->draws > drawsBefore, painted) << coverAlpha;
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }
    // The cover's clear edge lets the stage show.
    cover->setPosition({20, 20});
    present();
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, APictureOfFewSmallThingsIsRepaintedAroundThemAsItMovesOrFades) {
    // Dots far apart on a strip wider than the screen, as waves or snowflakes are drawn, over a backdrop.
    std::string dots = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3200 100">)";
    for (int x = 40; x < 3200; x += 150) {
        dots += R"(<circle cx=")" + std::to_string(x) + R"(" cy=")" + std::to_string(20 + x % 60) +
                R"(" r="9" fill="red"/>)";
    }
    addBox(stage(), {0, 0, 400, 300});
    const auto strip = stage().add<Bitmap>();
    strip->setVisual(platform().graphics->drawing("dots", std::make_shared<Bytes>(dots + "</svg>"), 3200, 100));
    strip->setPosition({0, 100});
    present();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"scroll a pixel", [&] { strip->x -= 1; }}, {"scroll further", [&] { strip->x -= 70; }},
        {"fade", [&] { strip->alpha = 0.5; }},      {"fall", [&] { strip->y += 2; }},
        {"show again", [&] { strip->alpha = 1; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // Its part of the screen alone is 400 by 100 pixels.
        EXPECT_LT(present(), 400 * 100 / 4);
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }
    // A pose of its own is made for a new scale, and the stretched frame in between is mended.
    strip->setScale(1.3);
    present();
    present();
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    strip->x -= 3;
    EXPECT_LT(present(), 400 * 130 / 4);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, ManyChangesThatOverlapAreEachPaintedOnce) {
    // Half see-through, so that a part painted twice over shows.
    addBox(stage(), {0, 0, 400, 300});
    std::vector<Ref<Bitmap>> balls;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column) {
            balls.push_back(addPicture(stage(), {column * 47.0 + row % 2 * 23, row * 43.0 + column % 3 * 11}));
            balls.back()->setScale(0.4);
            balls.back()->alpha = 0.5;
        }
    }
    present();
    for (int frame = 0; frame < 3; ++frame) {
        for (std::size_t at = 0; at < balls.size(); ++at) balls[at]->x += 3 + static_cast<double>(at % 5);
        present();
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0) << frame;
    }
}

TEST_F(PaintingTest, APartInsideAnOpaquePictureGetsThePixelsUnderIt) {
    // A colour in each quarter, so that pixels copied from elsewhere in the picture show.
    constexpr std::array<std::uint32_t, 4> quarters{red, blue, 0xFF00FF00, 0xFFFFFF00};
    Pixels four{{20, 20}, std::vector<std::uint32_t>(400)};
    for (int i = 0; i < 400; ++i) four.argb[i] = quarters.at((i / 200) * 2 + (i % 20) / 10);
    addPicture(stage(), {100, 50}, platform().graphics->encodePng(four))->setScale(2);
    const auto box = addBox(stage(), {170, 120, 60, 60});
    present();
    box->x = -300;
    EXPECT_LT(present(), 60 * 60 * 3);
    EXPECT_EQ(screen.pixel(180, 130), quarters[0]);
    EXPECT_EQ(screen.pixel(220, 130), quarters[1]);
    EXPECT_EQ(screen.pixel(180, 170), quarters[2]);
    EXPECT_EQ(screen.pixel(220, 170), quarters[3]);
}

TEST_F(PaintingTest, APictureSlowToDrawIsDrawnAsideShownOnceReadyAndScaledDownAsItShrinks) {
    canvas.drawSlowPicturesAside();
    addBox(stage(), {0, 0, 400, 300});
    const auto alone = std::make_shared<SlowSquare>();
    const auto picture = stage().add<Bitmap>();
    picture->setVisual(alone);
    picture->setPosition({20, 20});
    // Also inside a group that is composed as one picture: composed without it at first, and again once it is ready.
    const auto group = stage().add<Sprite>();
    group->cacheAsBitmap = true;
    group->setPosition({250, 20});
    const auto held = std::make_shared<SlowSquare>();
    group->add<Bitmap>()->setVisual(held);
    group->add<Shape>()->beginFill(0x00FF00).drawRect({0, 110, 100, 20});
    const auto shown = [&](int x, int y) { return screen.pixel(x, y) == red; };

    present();
    EXPECT_FALSE(shown(70, 70)) << "the frame does not wait for it";
    EXPECT_FALSE(shown(300, 70));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(shown(70, 70) && shown(300, 70)) && std::chrono::steady_clock::now() < deadline) {
        present();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(shown(70, 70));
    EXPECT_TRUE(shown(300, 70));
    EXPECT_EQ(screen.pixel(300, 140), 0xFF00FF00) << "the rest of the group, composed with it";
    for (int frame = 0; frame < 3; ++frame) present();
    EXPECT_EQ(alone->draws, 1);
    EXPECT_EQ(held->draws, 1);

    // Shrinking, it is shown from the picture that it has rather than drawn again at each size that it passes
    // through; where it stops it is drawn once more, aside, and shown from a scaled copy until then.
    for (int frame = 1; frame <= 10; ++frame) {
        picture->setScale(1 - frame * 0.03);
        present();
        EXPECT_TRUE(shown(50, 50));
    }
    EXPECT_EQ(alone->draws, 1);
    const auto stopped = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (alone->draws < 2 && std::chrono::steady_clock::now() < stopped) {
        present();
        EXPECT_TRUE(shown(50, 50));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int frame = 0; frame < 3; ++frame) present();
    EXPECT_EQ(alone->draws, 2);
    EXPECT_FALSE(shown(100, 100)) << "beyond its new size";
    // A fresh painting of the whole stage draws both once more.
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, WhatIsAboutToComeIntoSightIsDrawnAheadInThePoseThatItKeeps) {
    canvas.drawSlowPicturesAside();
    // Something moves all the while, so that every frame is painted.
    const auto ticker = addBox(stage(), {0, 0, 10, 10});
    const auto place = [&](Sprite& parent, const std::shared_ptr<SlowSquare>& visual, Point at) {
        const auto picture = parent.add<Bitmap>();
        picture->setVisual(visual);
        picture->setPosition(at);
        return picture;
    };
    // Beyond the right edge; in a group composed as one picture, beyond the bottom one; under an opaque card, as in a
    // lift's housing; unseen where it will show; and beyond the edge but turning as it goes.
    const auto beyond = std::make_shared<SlowSquare>(false, 50);
    const auto inGroup = std::make_shared<SlowSquare>(false, 50);
    const auto covered = std::make_shared<SlowSquare>(false, 50);
    const auto unseen = std::make_shared<SlowSquare>(false, 50);
    const auto turning = std::make_shared<SlowSquare>(false, 50);
    const auto outside = place(stage(), beyond, {430, 20});
    const auto group = stage().add<Sprite>();
    group->cacheAsBitmap = true;
    group->setPosition({20, 320});
    place(*group, inGroup, {0, 0})->setScale(1.5);
    place(stage(), covered, {150, 150});
    addBox(stage(), {140, 140, 80, 80});
    const auto hidden = stage().add<Sprite>();
    place(*hidden, unseen, {300, 150});
    hidden->alpha = 0;
    hidden->drawnAhead = true;
    const auto spinning = place(stage(), turning, {-100, 100});

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int frame = 0; frame < 30 || (beyond->draws + inGroup->draws + covered->draws + unseen->draws < 4 &&
                                       std::chrono::steady_clock::now() < deadline);
         ++frame) {
        ticker->x = frame % 2;
        spinning->rotation = frame * 7;
        present();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const auto& visual : {beyond, inGroup, covered, unseen}) EXPECT_EQ(visual->draws, 1);
    EXPECT_EQ(turning->draws, 0) << "not in each pose that it passes through";
    EXPECT_NE(screen.pixel(310, 160), red) << "drawn ahead but not shown";

    // As they come into sight, each is copied from what was drawn ahead.
    outside->x = 330;
    group->y = 200;
    hidden->alpha = 1;
    present();
    present();
    for (const auto& visual : {beyond, inGroup, unseen}) EXPECT_EQ(visual->draws, 1);
    EXPECT_EQ(screen.pixel(340, 30), red);
    EXPECT_EQ(screen.pixel(40, 220), red);
    EXPECT_EQ(screen.pixel(310, 160), red);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, ACachedGroupMovesAsOnePictureAndIsComposedAgainWhenWhatItHoldsChanges) {
    addBox(stage(), {0, 0, 400, 300});
    const auto group = stage().add<Sprite>();
    group->cacheAsBitmap = true;
    // Drawn afresh wherever it is painted, but for its place in the group's picture.
    const auto square = std::make_shared<CountingSquare>(false);
    group->add<Bitmap>()->setVisual(square);
    const auto bubble = group->add<Shape>();
    bubble->beginFill(0xBFE9FF, 0.5).drawCircle({50, 50}, 45);
    present();
    for (int frame = 0; frame < 30; ++frame) {
        group->setPosition({20 + frame * 4.3, 10 + frame * 1.7});
        present();
    }
    EXPECT_LE(square->draws, 2);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a part moves", [&] { bubble->x += 25; }},
        {"a part fades", [&] { bubble->alpha = 0.3; }},
        {"the group fades", [&] { group->alpha = 0.6; }},
        {"the group grows", [&] { group->setScale(1.5); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // A group that grows is first copied from a larger raster, then from one whose parts were still rough.
        int frames = 1;
        while (present() > 0 && frames < 5) ++frames;
        EXPECT_LE(frames, 4);
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }

    // Settling into a tilt, it passes slowly through many poses: it is stretched from a raster that it has, rather than
    // composed again in each, and is composed once more where it stops.
    const int drawsBefore = square->draws;
    for (int frame = 1; frame <= 40; ++frame) {
        group->rotation = 8 * (1 - std::pow(1 - frame / 40.0, 3));
        present();
    }
    EXPECT_LE(square->draws - drawsBefore, 1);
    int frames = 1;
    while (present() > 0 && frames < 5) ++frames;
    EXPECT_LE(frames, 4);
    EXPECT_LE(square->draws - drawsBefore, 2);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, AGroupGreyedForAMomentTimeAndAgainIsComposedOnce) {
    // As the speech button is greyed between words: its greyed picture comes back the same each time.
    addBox(stage(), {0, 0, 400, 300});
    const auto button = stage().add<Sprite>();
    button->setPosition({100, 80});
    // Drawn afresh wherever it is painted, but for its place in the greyed picture.
    const auto square = std::make_shared<CountingSquare>(false);
    button->add<Bitmap>()->setVisual(square);
    const Filter grey{.color = 0xCBC5BD, .alpha = 0.62, .blur = 0, .over = true};
    present();
    int composed = 0;
    for (int word = 0; word < 5; ++word) {
        const int before = square->draws;
        button->filters = {grey};
        for (int frame = 0; frame < 10; ++frame) present();
        composed += square->draws - before;
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
        button->filters.clear();
        for (int frame = 0; frame < 50; ++frame) present();
    }
    EXPECT_EQ(composed, 1);
}

TEST_F(PaintingTest, AGroupOfWhichASmallPartMovesOrFadesIsMendedThereRatherThanComposedAgain) {
    addBox(stage(), {0, 0, 400, 300});
    const auto group = stage().add<Sprite>();
    group->cacheAsBitmap = true;
    group->setPosition({30, 40});
    // Fading as one picture, so that what lies over its square does not show the square through it.
    group->alpha = 0.6;
    addBox(*group, {0, 0, 220, 110}, 0.5);
    const auto square = std::make_shared<CountingSquare>(false);
    group->add<Bitmap>()->setVisual(square);
    const auto eye = group->add<Shape>();
    eye->beginFill(0xFFEE00).drawCircle({0, 0}, 8);
    eye->setPosition({140, 50});
    group->add<Shape>()->beginFill(0xFF8800).drawCircle({200, 90}, 6);
    present();
    const int drawsBefore = square->draws;
    for (int frame = 1; frame <= 10; ++frame) {
        eye->setPosition({140 + frame * 3.3, 50 + frame * 1.1});
        eye->alpha = 1 - frame * 0.05;
        present();
    }
    EXPECT_EQ(square->draws, drawsBefore);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    // So is one that goes, or comes back, among the others.
    for (const bool shown : {false, true}) {
        const int drawsThen = square->draws;
        eye->visible = shown;
        present();
        EXPECT_EQ(square->draws, drawsThen);
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }

    // Over the square, the square is drawn again where the part was and now is.
    eye->setPosition({90, 50});
    present();
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    eye->setPosition({60, 30});
    present();
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, MotionReusesRastersAndTheCacheIsBounded) {
    const auto square = std::make_shared<CountingSquare>();
    const auto picture = stage().add<Bitmap>();
    picture->setVisual(square);
    for (int frame = 0; frame < 120; ++frame) {
        picture->setPosition({100 + frame * 0.3, 100});
        picture->rotation = frame;
        picture->setScale(1 + 0.5 * std::sin(frame / 10.0));
        present();
    }
    EXPECT_LE(square->draws, 5);

    for (int rest = 0; rest < 30; ++rest) {
        picture->setScale(5 + rest / 10.0);
        present();
        present();
    }
    EXPECT_LE(canvas.cachedBytes(), 20U << 20);
}

TEST_F(PaintingTest, APictureThatAppearsOrLeapsToANewSizeWhereItStaysIsDrawnOnceThere) {
    // As a costume seen small on a lift, then worn by the elf, or shown large beside the small one.
    for (const bool leaps : {false, true}) {
        SCOPED_TRACE(leaps ? "leaps" : "appears");
        const auto square = std::make_shared<CountingSquare>();
        const auto small = stage().add<Bitmap>();
        small->setVisual(square);
        small->setScale(0.5);
        small->setPosition({10, 10});
        present();
        present();
        const int before = square->draws;
        const auto large = stage().add<Bitmap>();
        large->setVisual(square);
        large->setScale(1.8);
        large->setPosition({150, 60});
        if (leaps) small->removeFromParent();
        // Sharp at once: nothing is painted again in the frames after.
        EXPECT_GT(present(), 0);
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(present(), 0);
        EXPECT_EQ(square->draws, before + 1);
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
        small->removeFromParent();
        large->removeFromParent();
        present();
    }
}

TEST_F(PaintingTest, PicturesWantedByTurnsKeepTheirRastersThoughTogetherTheyFillTheBudget) {
    // Four large pictures, mostly off the screen, each showing in a quarter of it, where a small box moves by turns:
    // all of them are part of the scene, though each frame wants one only.
    std::vector<std::shared_ptr<CountingSquare>> pictures;
    std::vector<Ref<Shape>> boxes;
    for (const auto& [x, y] : {std::pair{-700, -750}, {200, -750}, {-700, 150}, {200, 150}}) {
        const auto square = pictures.emplace_back(std::make_shared<CountingSquare>());
        const auto picture = stage().add<Bitmap>();
        picture->setVisual(square);
        picture->setPosition({1.0 * x, 1.0 * y});
        picture->setScale(9);
    }
    for (const auto& [x, y] : {std::pair{90, 60}, {290, 60}, {90, 210}, {290, 210}}) {
        boxes.push_back(addBox(stage(), {1.0 * x, 1.0 * y, 20, 20}));
    }
    present();
    for (int frame = 0; frame < 40; ++frame) {
        boxes[frame % 4]->x += frame % 8 < 4 ? 1 : -1;
        present();
    }
    for (const auto& square : pictures) EXPECT_EQ(square->draws, 1);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, PicturesThatLeftTheSceneMakeRoomThoughTheyStillLive) {
    // Four large pictures that together hold more than the budget, still alive once they have left the scene, as a
    // library's pictures are: a few seconds later their rasters no longer hold the budget up.
    std::vector<std::shared_ptr<CountingSquare>> squares;
    std::vector<Ref<Bitmap>> pictures;
    for (const auto& [x, y] : {std::pair{-700, -750}, {200, -750}, {-700, 150}, {200, 150}}) {
        const auto picture = pictures.emplace_back(stage().add<Bitmap>());
        picture->setVisual(squares.emplace_back(std::make_shared<CountingSquare>()));
        picture->setPosition({1.0 * x, 1.0 * y});
        picture->setScale(9);
    }
    present();
    const std::size_t whileShown = canvas.cachedBytes();
    EXPECT_GT(whileShown, 12U << 20);
    for (const auto& picture : pictures) picture->removeFromParent();
    const auto box = addBox(stage(), {10, 10, 20, 20});
    for (int frame = 0; frame < 150; ++frame) {
        box->x = 10 + frame % 2;
        present();
    }
    EXPECT_LE(canvas.cachedBytes(), 12U << 20);
    for (const auto& square : squares) EXPECT_EQ(square->draws, 1);
}

TEST_F(PaintingTest, APoseThatAPictureKeepsComingBackToKeepsItsRasterThoughTheBudgetIsFull) {
    // A head that tilts for a moment at every answer, after which large pictures come and go, more than the budget
    // holds: its tilt is drawn again once, when it first comes back, and not at the answers after.
    const auto headSquare = std::make_shared<CountingSquare>();
    const auto head = stage().add<Bitmap>();
    head->setVisual(headSquare);
    head->setPosition({150, 100});
    head->setScale(1.5);
    // Something always moves, as in a game.
    const auto box = addBox(stage(), {10, 10, 20, 20});
    const auto step = [&] {
        box->x = 10 - box->x;
        present();
    };
    std::vector<Ref<Bitmap>> pictures;
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(make<Bitmap>());
        pictures.back()->setVisual(std::make_shared<CountingSquare>());
        pictures.back()->setPosition({-700, -750});
        pictures.back()->setScale(9);
    }
    for (int answer = 0; answer < 5; ++answer) {
        head->rotation = 7;
        for (int frame = 0; frame < 10; ++frame) step();
        head->rotation = 0;
        for (const auto& picture : pictures) {
            stage().addChildAt(picture, 0);
            for (int frame = 0; frame < 10; ++frame) step();
            picture->removeFromParent();
        }
        // Until they have left the scene a while ago.
        for (int frame = 0; frame < 160; ++frame) step();
    }
    // Upright once, and tilted twice: before and after its tilted raster first went.
    EXPECT_LE(headSquare->draws, 3);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, ASmallSwayIsCopiedFromAFewRastersThatLaterSwingsUseAgain) {
    const auto square = std::make_shared<CountingSquare>();
    const auto picture = stage().add<Bitmap>();
    picture->setVisual(square);
    picture->setPosition({150, 100});
    const auto swing = [&] {
        for (int frame = 0; frame < 120; ++frame) {
            picture->rotation = 3 * std::sin(frame * std::numbers::pi / 60);
            present();
        }
    };
    swing();
    const int firstSwing = square->draws;
    // Its corners sweep 15 pixels: a raster each pixel or so, rather than one each frame.
    EXPECT_LE(firstSwing, 30);
    swing();
    EXPECT_EQ(square->draws, firstSwing);

    // A large one would take too long to draw again in the middle of a frame.
    picture->setScale(2.5);
    present();
    present();
    const int large = square->draws;
    swing();
    EXPECT_LE(square->draws - large, 2);
}

TEST_F(PaintingTest, AThinPictureInAWideClearBoxIsStretchedWholeAsItTurns) {
    // A wand held upright in the middle of a box far wider than it, as pieces held in a hand are drawn.
    const Bytes wand = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 280">)"
                       R"(<rect x="95" y="10" width="10" height="260" fill="red"/></svg>)";
    const auto hand = stage().add<Sprite>();
    hand->setPosition({200, 150});
    const auto picture = hand->add<Bitmap>();
    picture->setVisual(platform().graphics->drawing("wand", std::make_shared<Bytes>(wand), 200, 280));
    picture->setPosition({-100, -140});
    present();
    for (int frame = 1; frame <= 30; ++frame) {
        hand->rotation = frame * 3;
        present();
        // Both ends and the middle, where the turn has taken them.
        const double turn = frame * 3 * std::numbers::pi / 180;
        for (const double along : {-128.0, 0.0, 128.0}) {
            const int x = static_cast<int>(std::lround(200 - along * std::sin(turn)));
            const int y = static_cast<int>(std::lround(150 + along * std::cos(turn)));
            ASSERT_EQ(qRed(screen.pixel(x, y)), 255) << "frame " << frame << " at " << along;
            ASSERT_LT(qGreen(screen.pixel(x, y)), 60) << "frame " << frame << " at " << along;
        }
    }
    present();
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(PaintingTest, SlowChangesArePaintedEveryFewFramesAndSharpWhereTheyStop) {
    const auto picture = addPicture(stage(), {150, 100});
    // Each moves the picture's far corner by no more than 0.3 pixels a frame, or fades it by a hundredth.
    const std::pair<const char*, std::function<void(int)>> changes[] = {
        {"sway", [&](int frame) { picture->rotation = 2 * std::sin(frame * std::numbers::pi / 60); }},
        {"creep", [&](int frame) { picture->x = 150 + 0.2 * frame; }},
        {"grow", [&](int frame) { picture->setScale(1 + 0.0015 * frame); }},
        {"fade", [&](int frame) { picture->alpha = 1 - 0.01 * frame; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        present();
        int painted = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            change(frame);
            painted += present() > 0;
        }
        EXPECT_GT(painted, 5);
        EXPECT_LT(painted, 30);
        present();
        present();
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }
}

TEST_F(PaintingTest, AtAnEasyPaceSmallChangesArePaintedEveryOtherFrameAndOthersAtOnce) {
    const auto picture = addPicture(stage(), {150, 100});
    const struct {
        const char* name;
        std::function<void()> change;
        int paintedOfTwenty;
    } cases[] = {
        {"creep", [&] { picture->x += 2; }, 10},
        {"turn", [&] { picture->rotation += 1; }, 10},
        {"fade", [&] { picture->alpha -= 0.04; }, 10},
        {"dash", [&] { picture->x += 6; }, 20},
        {"appear",
         [&] {
             addBox(stage(), {10, 10, 5, 5});
         },
         20},
    };
    for (const auto& [name, change, paintedOfTwenty] : cases) {
        SCOPED_TRACE(name);
        Canvas easy(Canvas::Pace::easy);
        Canvas everyFrame;
        present(easy);
        present(everyFrame);
        int painted = 0;
        for (int frame = 1; frame <= 20; ++frame) {
            change();
            painted += present(easy) > 0;
            EXPECT_GT(present(everyFrame), 0);
        }
        EXPECT_EQ(painted, paintedOfTwenty);
        present(easy);
        present(easy);
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
        picture->setPosition({150, 100});
        picture->rotation = 0;
        picture->alpha = 1;
    }
}

TEST_F(PaintingTest, WhatStopsWhileHeldIsPaintedExactlyWhereItStops) {
    const auto creeping = addPicture(stage(), {20, 20});
    const auto swaying = addPicture(stage(), {150, 20});
    const auto walking = addPicture(stage(), {20, 150});
    // The pixels that the third moves in a frame, while the other two move half a pixel or less.
    for (const double pace : {0.0, 1.5, 3.0}) {
        SCOPED_TRACE(pace);
        for (int frame = 1; frame <= 60; ++frame) {
            creeping->x += 0.5;
            // Its far corner, 141 pixels from the turning point, sweeps up to half a pixel a frame.
            swaying->rotation = 20.0 / 141 * std::sin(frame / 40.0) * 180 / std::numbers::pi;
            walking->x += pace;
            present();
        }
        present();
        present();
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }
}

TEST_F(PaintingTest, OverlappingChangesArePaintedOnceAndWhatSpansTheirPartsIsDrawnOnce) {
    const auto band = addBox(stage(), {0, 100, 400, 100});
    const auto square = addBox(stage(), {150, 50, 100, 200}, 0.5);
    const auto drawnAfresh = std::make_shared<CountingSquare>(false);
    const auto across = stage().add<Bitmap>();
    across->setVisual(drawnAfresh);
    across->setPosition({150, 60});
    present();
    band->x += 1;
    square->x += 1;
    const std::vector<QRect> parts = canvas.update(stage().scene(), screen.size());
    QRegion whole;
    int painted = 0;
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        EXPECT_TRUE(std::none_of(parts.begin(), part, [&](const QRect& other) { return other.intersects(*part); }));
        whole += *part;
        painted += part->width() * part->height();
    }
    int covered = 0;
    for (const QRect& part : whole) covered += part.width() * part.height();
    EXPECT_EQ(painted, covered);
    const int drawsBefore = drawnAfresh->draws;
    canvas.repaint(screen);
    EXPECT_GT(std::ranges::count_if(parts, [](const QRect& part) { return part.intersects({150, 60, 100, 100}); }), 1);
    EXPECT_EQ(drawnAfresh->draws - drawsBefore, 1);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
}

TEST_F(LargePaintingTest, ALargeRepaintSpreadOverThreadsMeetsWithoutSeams) {
    const Bytes png = platform().graphics->encodePng({{2, 2}, {blue, red, red, blue}});
    const auto backdrop = addPicture(stage(), {0, 0}, png);
    backdrop->setScale(10);
    std::vector<Ref<Bitmap>> balls;
    balls.reserve(12);
    for (int i = 0; i < 12; ++i) balls.push_back(addPicture(stage(), {30.0 + 80 * i, 40.0 + 45 * i}));
    const auto veil = addBox(stage(), {100, 0, 200, 700}, 0.5);
    // Drawn afresh in each band that it crosses, from top to bottom.
    const auto drawnAfresh = std::make_shared<CountingSquare>(false);
    const auto across = stage().add<Bitmap>();
    across->setVisual(drawnAfresh);
    across->scaleY = 7;
    across->setPosition({600, 0});
    across->alpha = 0.5;
    present();
    EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        for (std::size_t i = 0; i < balls.size(); ++i) {
            balls[i]->rotation = 15.0 * frame;
            balls[i]->setScale(2 + 0.1 * frame);
            balls[i]->y += i % 2 ? 3 : -3;
        }
        veil->x += 7;
        backdrop->x = -frame;
        const int drawsBefore = drawnAfresh->draws;
        EXPECT_GT(present(), 1000 * 700 / 2);
        EXPECT_GT(drawnAfresh->draws - drawsBefore, 1);
        present();
        present();
        EXPECT_EQ(pixelsUnlikeAFreshPainting(), 0);
    }
}

}  // namespace
}  // namespace kz
