/*
 * Checks the desktop side of the app, from plain functions such as the shape of the stage to whole
 * runs on a virtual X screen. runOnDesktop starts the app, calls the given function once it is up
 * and comes back after the app has exited, so a test prepares folders and environment before it
 * and checks what was left behind after it. The tests of the real window run with and without
 * shared memory. Most of them hand a script of steps to perform, which carries it out from the
 * frames of the running app and judges it by the screen's pixels or the app's state.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Files.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/NotificationBook.h"
#include "platform/desktop/StageShape.h"
#include "runtime/display/Shape.h"
#include "runtime/text/EditableField.h"
#include "support/Folders.h"
#include "support/RuntimeTest.h"
#include "window/VirtualScreen.h"

namespace kz {
namespace {

TEST(DesktopTest, TheStageHasTheShapeOfAPhoneOrTablet) {
    using enum Orientation;
    // The wide window is cut to 900 * 19.5 / 9 = 1950, with (3000 - 1950) / 2 = 525 left at either
    // side. The tall one gives 800 * 3 / 4 = 600 in height, with 200 above and below. In portrait
    // a height of 750 gives 750 * 9 / 16, rounded to 422. An empty window still yields a stage of
    // 1 by 1.
    const std::tuple<Size, Orientation, Rect> cases[] = {
        {{1334, 750}, landscape, {0, 0, 1334, 750}},  {{3000, 900}, landscape, {525, 0, 1950, 900}},
        {{800, 1000}, landscape, {0, 200, 800, 600}}, {{1334, 750}, portrait, {456, 0, 422, 750}},
        {{750, 1334}, portrait, {0, 0, 750, 1334}},   {{0, 0}, portrait, {0, 0, 1, 1}},
    };
    for (const auto& [window, orientation, expected] : cases) {
        EXPECT_EQ(stageWithin(window, orientation), expected) << window.width << "x" << window.height;
    }
}

TEST(DesktopTest, ABadArgumentIsNamed) {
    using Arguments = std::vector<std::string_view>;
    EXPECT_EQ(CommandLine::parse(Arguments{"--fullscreen", "--size", "800x600"}).size, (Size{800, 600}));
    // The last argument of each list is what the message must contain. A lone --size has no value
    // to name, so the option itself is named.
    for (const Arguments& bad :
         {Arguments{"--sise"}, {"--size"}, {"--size", "800"}, {"--size", "800x600x"}, {"--size", "0x0"}}) {
        EXPECT_THAT([&] { CommandLine::parse(bad); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(bad.back())));
    }
}

TEST(DesktopTest, OpensWhereItsDataFolderCannotBeMade) {
    const VirtualScreen screen{{800, 600}};
    const std::string blocked = testing::TempDir() + "/kivozam-a-file-in-the-way";
    std::ofstream(blocked) << "Nothing can be made below a file.";
    qputenv("XDG_DATA_HOME", blocked.c_str());
    bool started = false;
    EXPECT_NO_THROW(runOnDesktop("spanish", {}, [&started] {
        started = true;
        Runtime::current().exit();
    }));
    EXPECT_TRUE(started);
}

// A process that ended while it wrote left its draft, one that ended while it scored a voice left that folder, and an
// older copy made the recogniser's folder for all to read. None of it outlives the next start, and nothing of anyone
// else's is touched through a link.
TEST(DesktopTest, StartsWithItsFoldersOwnerOnlyAndNothingLeftUnfinished) {
    namespace fs = std::filesystem;
    constexpr fs::perms forAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;
    const auto mode = [](const fs::path& folder) {
        return (std::ostringstream() << std::oct << static_cast<unsigned>(fs::status(folder).permissions())).str();
    };
    const VirtualScreen screen{{800, 600}};
    const fs::path home = qgetenv("XDG_DATA_HOME").toStdString();
    qputenv("XDG_CACHE_HOME", (home / "cache").c_str());
    const fs::path data = home / "kivozam/spanish";
    const fs::path cache = home / "cache/kivozam/spanish";
    const fs::path raw = cache / "Androsphinx/raw";
    const fs::path elsewhere = home / "elsewhere";
    for (const fs::path& folder : {data / "documents", raw / "scores-4bTq2Z.part", elsewhere}) {
        fs::create_directories(folder);
    }
    // The store is a finished file and must stay, while the draft of the recording and the folder
    // of scores must go. The last file ends like a draft too, but from the data folder it is
    // reached through the link alone.
    for (const fs::path& file : {data / "recording.wav.part", data / "documents/store.json",
                                 raw / "scores-4bTq2Z.part/senones", elsewhere / "theirs.part"}) {
        std::ofstream{file};
    }
    // Set explicitly, since the umask has a say in what create_directories gives, and the test
    // needs 755 at the start.
    for (const fs::path& folder : {data.parent_path(), data, data / "documents", cache.parent_path(), cache,
                                   raw.parent_path(), raw, elsewhere}) {
        fs::permissions(folder, forAll);
    }
    fs::create_directory_symlink(elsewhere, data / "theirs");

    runOnDesktop("spanish", {}, [] { Runtime::current().exit(); });

    EXPECT_FALSE(fs::exists(data / "recording.wav.part"));
    EXPECT_FALSE(fs::exists(raw / "scores-4bTq2Z.part"));
    EXPECT_TRUE(fs::exists(data / "documents/store.json"));
    EXPECT_TRUE(fs::exists(elsewhere / "theirs.part"));
    EXPECT_EQ(mode(elsewhere), "755");
    for (const fs::path& root : {data.parent_path(), cache.parent_path()}) {
        EXPECT_EQ(mode(root), "700") << root;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            // is_directory follows links, so without the first check the link would be held to 700
            // while its target must keep 755.
            if (entry.is_symlink() || !entry.is_directory()) continue;
            EXPECT_EQ(mode(entry.path()), "700") << entry.path();
        }
    }
}

TEST(DesktopTest, NotificationsOutliveARunAndFallDueOnce) {
    const HeadlessPlatform machine;
    const LocalNotification moved{6, 2'000'000'000'000ms, "channel", "category", "", "¡Vuelve!"};
    {
        NotificationBook book(platform().files);
        // The second notification with number 6 replaces the first, and 7 is cancelled. Had either
        // stayed at 1000 ms, the query one millisecond before moved falls due would return it.
        for (const LocalNotification& each : {LocalNotification{6, 1000ms}, {7, 1000ms}, moved}) book.schedule(each);
        book.cancel(7);
    }
    // A new book for each query can learn of earlier changes through the files alone, so the last
    // check also shows that taking a notification is written down.
    EXPECT_TRUE(NotificationBook(platform().files).takeDue(moved.fireTime - 1ms).empty());
    EXPECT_EQ(NotificationBook(platform().files).takeDue(moved.fireTime), std::vector{moved});
    EXPECT_TRUE(NotificationBook(platform().files).takeDue(moved.fireTime).empty());
}

// A high-density virtual X screen, with or without memory shared with the app, and a user who does one thing after
// another on it.
class RealWindowTest : public testing::TestWithParam<bool>, public Owner {
protected:
    // act runs once; done is asked in that same frame and again in the following ones, until it
    // holds or patience runs out.
    struct Step {
        std::string name;
        std::function<void()> act;
        std::function<bool()> done;
        Seconds patience = 20s;
    };

    // The Spanish layout has the dead acute key that a test types. The screen is a member, so it
    // exists before this runs. Qt reads the scale factor when it starts, so it has to be set ahead
    // of runOnDesktop.
    void SetUp() override {
        ASSERT_EQ(QProcess::execute("setxkbmap", {"es"}), 0);
        qputenv("QT_SCALE_FACTOR", "2");
    }

    // The commands are cut at each space, so no argument can contain one. The exit code is
    // dropped: a command that fails shows as a step of which nothing came.
    static std::function<void()> user(const QString& commands) {
        return [commands] { QProcess::execute("xdotool", commands.split(' ')); };
    }

    void perform(std::vector<Step> script) {
        // An empty begun marks a step whose act has not run yet. Resetting it when a step is done
        // leaves the next act to the following frame. stepsDone is a member, so a test can read
        // after the run how far the script came.
        Runtime::current().exitFrame.add(this, [this, script, begun = std::optional<Seconds>()]() mutable {
            if (stepsDone == script.size()) return;
            const Step& step = script[stepsDone];
            if (!begun) step.act();
            begun = begun.value_or(now());
            if (step.done()) {
                ++stepsDone;
                begun.reset();
            } else if (now() - *begun > step.patience) {
                ADD_FAILURE() << "Nothing came of: " << step.name;
                Runtime::current().exit();
            }
        });
    }

    const VirtualScreen screen{{1600, 900}, GetParam()};
    std::size_t stepsDone = 0;
};

TEST_P(RealWindowTest, ShowsTheStageSharplyTakesInputAndClosesCleanly) {
    static constexpr Color green = 0x00FF00;
    std::string heard;
    runOnDesktop("spanish", {.fullscreen = true}, [&] {
        // The edge at 101 is odd on purpose of the check for sharpness: at a scale of 2, pixels
        // 100 and 101 belong to the same unit of the desktop. A picture drawn at half the
        // resolution and enlarged would give both the same colour, while the first step wants
        // white beside green.
        stage().add<Shape>()->beginFill(green).drawRect({101, 101, 50, 50});
        EditableField* field = stage().add<EditableField>().get();
        stage().on(Event::keyDown).add(this, [&](const Event& event) {
            heard += event.key == Key::back ? "back " : "";
        });
        Runtime::current().deactivated.add(this, [&] { heard += "deactivated"; });
        const auto showAlert = [&] {
            platform().device->showAlert({"Title", "Message", "OK"}, [&] { heard += "closed "; });
        };
        perform({
            {"first picture", [] {},
             [this] { return screen.colorAt(101, 101) == green && screen.colorAt(100, 101) == 0xFFFFFF; }},
            {"portrait", [] { platform().window->setOrientation(Orientation::portrait); },
             [this] {
                 // The portrait stage is 900 * 9 / 16 = 506 pixels wide and centred, so it starts
                 // at (1600 - 506) / 2 = 547. The click at 560 in the next step thus falls 13
                 // pixels into it, on the field.
                 return stage().size() == Size{506, 900} && screen.colorAt(547 + 101, 101) == green &&
                        screen.colorAt(101, 101) != green;
             }},
            {"click", user("mousemove 560 10 click 1"), [field] { return field->hasFocus(); }},
            {"typing", user("key Z o"), [field] { return field->text() == "Zo"; }},
            {"a dead key", user("key dead_acute e Escape"),
             [&, field] { return field->text() == "Zoé" && heard == "back "; }},
            {"alert", showAlert, [this] { return screen.colorAt(547 + 101, 101) != green; }},
            {"closing the alert", user("key x Return"),
             [&, field] { return heard == "back closed " && field->text() == "Zoé"; }},
            {"termination", [] { std::raise(SIGTERM); }, [] { return true; }},
        });
    });
    EXPECT_EQ(heard, "back closed deactivated");
}

// Frames that ran in the same wake follow each other within a few milliseconds. A screen that nobody touches runs
// several frames at each wake while what it shows only moves: two where something moves fast, three where it creeps.
// One that is touched, or whose picture changes as a film's does, runs one frame at each wake.
TEST_P(RealWindowTest, AnUntouchedScreenThatOnlyMovesRunsSeveralFramesAtEachWakeAndATouchedOrChangingOneOne) {
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t counted = 120;
    struct Phase {
        // Pixels that the square moves in each frame.
        double pace;
        bool touched;
        // It is drawn again in another colour in each frame.
        bool recoloured;
        // The wakes, as a share of the frames: at most this many, or for a negative share at least as many.
        double wakes;
    };
    // Of 120 frames, a share of 0.6 allows 72 wakes, enough for two frames at each (about 60) but
    // not for one. The 0.45 of the creeping square allows 54, which two at each would exceed and
    // three (about 40) do not. The -0.75 demands at least 90, which is reached when nearly every
    // frame has a wake of its own.
    constexpr Phase phases[] = {{0, false, false, 0.6},
                                {1, false, false, 0.45},
                                {12, false, false, 0.6},
                                {12, true, false, -0.75},
                                {0, false, true, -0.75}};
    std::vector<Clock::time_point> times[std::size(phases)];
    runOnDesktop("spanish", {.size = Size{400, 300}}, [&] {
        const auto square = stage().add<Shape>();
        square->beginFill(0x00FF00).drawRect({0, 0, 50, 50});
        Runtime::current().exitFrame.add(this, [&, square, phase = std::size_t{0}]() mutable {
            // The first picture is left out.
            if (now() < 0.5s) return;
            // The frame that finds a phase full already counts as the first of the next one; after
            // the last phase the app exits.
            if (times[phase].size() == counted && ++phase == std::size(phases)) return Runtime::current().exit();
            times[phase].push_back(Clock::now());
            square->x = std::fmod(square->x + phases[phase].pace, 300);
            if (phases[phase].recoloured) {
                square->clear();
                square->beginFill(times[phase].size() % 2 == 0 ? 0x00FF00 : 0x0000FF).drawRect({0, 0, 50, 50});
            }
            if (phases[phase].touched) {
                const QPointF at(square->x + 25, 25);
                QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(&dynamic_cast<QWindow&>(*platform().window), &move);
            }
        });
    });
    const auto wakes = [](const std::vector<Clock::time_point>& times) {
        int count = 0;
        // Frames of one wake are taken to be at most 4 ms apart, so a longer gap begins a new
        // wake. Times of 0, 1, 16, 17 and 33 ms give 2: the first wake has no gap before it and is
        // not counted.
        for (std::size_t at = 1; at < times.size(); ++at) count += times[at] - times[at - 1] > 4ms;
        return count;
    };
    for (std::size_t phase = 0; phase < std::size(phases); ++phase) {
        SCOPED_TRACE(phase);
        const double share = phases[phase].wakes;
        if (share < 0) {
            EXPECT_GE(wakes(times[phase]), counted * -share);
        } else {
            EXPECT_LE(wakes(times[phase]), counted * share);
        }
    }
}

// Without a window manager, the window that was shown last covers the others.
class CoveringWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect({}, size()), Qt::blue); }
};

TEST_P(RealWindowTest, ASecondLaunchBringsTheRunningWindowToTheFront) {
    static constexpr Color green = 0x00FF00;
    static constexpr Color blue = 0x0000FF;
    const std::filesystem::path program = programFolder() / "kivozam-spanish";
    ASSERT_TRUE(std::filesystem::exists(program))
        << program.filename() << " has not been built: there is nothing to launch";
    // Both belong to the running Qt, and go with it, however the run ends: left to outlive it, they would crash.
    std::optional<CoveringWindow> cover;
    std::optional<QProcess> second;
    std::string secondEnded;
    runOnDesktop("spanish", {.size = Size{400, 300}}, [&] {
        Runtime::current().exiting.add(this, [&] {
            cover.reset();
            second.reset();
        });
        stage().add<Shape>()->beginFill(green).drawRect({0, 0, 2000, 2000});
        const auto middle = [this] { return screen.colorAt(200, 150); };
        const auto hide = [&] {
            cover.emplace();
            cover->setGeometry(QGuiApplication::topLevelWindows().front()->geometry());
            cover->show();
        };
        const auto launch = [&] {
            second.emplace();
            // start returns without waiting for the program to end, so this run keeps handling
            // frames while the second launch is under way.
            second->start(program.c_str(), QStringList());
        };
        const auto end = [&] {
            const bool well = second->exitStatus() == QProcess::NormalExit && second->exitCode() == 0;
            // Has to be read before second is reset. After a failure, what the program wrote to
            // its error output becomes the text that the final check shows.
            secondEnded = well ? "well" : second->readAllStandardError().toStdString();
            cover.reset();
            second.reset();
            Runtime::current().exit();
        };
        perform({
            {"first picture", [] {}, [middle] { return middle() == green; }},
            {"covered", hide, [middle] { return middle() == blue; }},
            {"second launch", launch, [&] { return second->state() == QProcess::NotRunning; }},
            {"in front", [] {}, [middle] { return middle() == green; }, 2s},
            {"end", end, [] { return true; }},
        });
    });
    EXPECT_EQ(secondEnded, "well");
}

// Without a window manager the display gives the window any size that it is asked for, as by dragging a border.
TEST_P(RealWindowTest, ALiveResizeIsHeldToTheSizesThatSizeTakes) {
    runOnDesktop("spanish", {.size = Size{400, 300}}, [&] {
        const QWindow& window = dynamic_cast<QWindow&>(*platform().window);
        const auto sized = [&window](QSize wanted) { return [&window, wanted] { return window.size() == wanted; }; };
        // The commands give pixels and the window tells units: 16800 / 2 = 8400 is held to 8192,
        // 100 / 2 = 50 is raised to 200, and 1200 by 800 passes as 600 by 400.
        perform({
            // In the screen's pixels, two to a unit of the desktop here.
            {"too wide", user("search --onlyvisible --name Kivo windowsize %1 16800 600"), sized({8192, 300})},
            {"too small", user("search --onlyvisible --name Kivo windowsize %1 100 100"), sized({200, 200})},
            {"within", user("search --onlyvisible --name Kivo windowsize %1 1200 800"), sized({600, 400})},
            {"end", [] { Runtime::current().exit(); }, [] { return true; }},
        });
    });
    EXPECT_EQ(stepsDone, 4U);
}

INSTANTIATE_TEST_SUITE_P(DesktopTest, RealWindowTest, testing::Bool(),
                         [](const auto& memory) { return memory.param ? "SharedMemory" : "NoSharedMemory"; });

}  // namespace
}  // namespace kz
