/*
 * Drives the running app through its video quiz section with taps, drags and the back key, then
 * checks the screens, sounds, saved results and downloads that follow. The app is launched with a
 * store wrapped round its usual one, so a test can swap single answers and count the media asked
 * for. A test serves its replacement files first, then visits the section, chooses a button on a
 * cover and goes on from the instructions or the player. Replacements must be in place before the
 * step that loads them, and the helpers wait between taps because the screens change over time.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/kzlayout/core/LoadingCover.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/model/quiz/VideoQuizModel.h"
#include "app/view/MainView.h"
#include "app/view/quiz/CoverStrip.h"
#include "app/view/quiz/QuizView.h"
#include "platform/Http.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"
#include "runtime/sound/SoundLibrary.h"
#include "runtime/video/Video.h"
#include "support/MenuTest.h"
#include "support/Mutations.h"
#include "support/SampleMedia.h"

namespace kz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The built-in store, in which a test can replace the files whose addresses end in a given way.
class EditedStore : public Http {
public:
    Transfer send(HttpRequest request, Listener listener) override {
        // Counted before the replacements are looked up, so media answered from them count too.
        // XML files are left out, which keeps the number to pictures, sounds and videos.
        if (Text::contains(request.url, "videosquiz/") && !request.url.ends_with(".xml")) ++mediaRequests;
        // The map runs in the order of its keys, so if two endings fit the same address, the one
        // that sorts first gives the answer.
        for (const auto& [ending, answer] : replaced) {
            if (!request.url.ends_with(ending)) continue;
            // The listener hears the answer before send returns, so there is no running transfer
            // to hand back.
            listener.done(answer);
            return nullptr;
        }
        return real->send(std::move(request), std::move(listener));
    }

    // The store that the platform had before SetUp wrapped it. It must be set before the first
    // request that has no replacement.
    std::shared_ptr<Http> real;
    std::map<std::string, HttpResponse> replaced;
    int mediaRequests = 0;
};

// The separator closes one word and opens the next, while the outer text supplies the first
// opening and the last closing tag. Nothing is escaped, so ids and words must be free of XML's
// special characters.
std::string theme(const std::string& id, const std::vector<std::string>& words) {
    return "<theme id='" + id + "'><quiz><word>" + Text::join(words, "</word><word>") + "</word></quiz></theme>";
}

class VideoQuizTest : public MenuTest {
protected:
    void SetUp() override {
        // One exchange puts this store into the platform and hands the displaced one to it, so
        // requests without a replacement still have somewhere to go.
        const auto editStore = [this](Platform& parts) { store->real = std::exchange(parts.http, store); };
        launchWithProfiles(1, {.machine = {.edition = "english", .adjust = editStore}});
    }

    void serve(const std::string& ending, Bytes body) {
        store->replaced[ending] = {.status = 200, .body = std::move(body)};
    }
    // The marks between double colons stay in the text for the app to fill in. Covers, sounds and
    // pictures all lie under videosquiz/, the part of the address by which the store recognises
    // media to count.
    void serveQuizFile(const std::string& themes, const std::string& version = "1") {
        serve("_en.xml", "<q version='" + version +
                             "'><url cover='videosquiz/covers/::theme::_::type::.png' video='videosquiz/videos/'"
                             " sound='videosquiz/sounds/::theme::_::word::.mp3'"
                             " quiz='videosquiz/pictures/::theme::_::word::_::type::.png'/><themes>" +
                             themes + "</themes></q>");
    }

    void visit() {
        openPlace(*app, "sections");
        openPlace(*app, "quiz");
    }
    // The button belongs to the cover and is tapped only 1.1 s after it, so the cover has time to
    // react.
    void choose(const std::string& id, const std::string& button) {
        app->wait(400ms);
        app->tap(id + ".coverContainer");
        app->wait(1100ms);
        app->tap(id + ".buttonContainer." + button);
    }
    void skipInstructions() {
        app->waitForScreen("QuizInstructionsView");
        app->tap("videoInstructionsLayer.btnClose");
    }
    // Gives the word that was asked.
    std::string answer(int question, bool right) {
        // Emptying the list first leaves only what is heard in the next 1.2 s. The sounds are
        // taken before the tap, so the one that greets a right or wrong answer is not part of the
        // result.
        app->takeSounds();
        app->wait(1200ms);
        const auto heard = app->takeSounds();
        const std::string card = "q-" + std::to_string(question);
        // The names of the sprites on a card end in -true or -false, which lets the test pick an
        // outcome without knowing the word. The loop stops at the first match, so a question gets
        // one tap.
        for (const auto& holder : Driver::findAll<Sprite>(shown(card))) {
            if (!holder->name.ends_with(right ? "-true" : "-false")) continue;
            app->tap(holder->stageBounds().center());
            break;
        }
        app->wait(1s);
        return Text::join(heard, " ");
    }
    void playSampleVideo() {
        serve("fruits.mp4", sampleVideo());
        visit();
        choose("fruits", "btnPlayVideo");
        ASSERT_TRUE(app->waitUntil([] { return isShown("playerController"); }));
    }
    // Every way back to the covers has to leave the same state: no loading cover, no video left on
    // its plane, the theme music playing and a way out.
    void expectUsableCovers() {
        app->waitForScreen("VideoQuizSelectionView");
        EXPECT_FALSE(LoadingCover::isUp);
        EXPECT_EQ(stage().videoPlane().numChildren(), 0);
        EXPECT_TRUE(soundLibrary().isPlaying("theme"));
        EXPECT_TRUE(isShown("btnBack"));
    }

    // Needs a video on the video plane, so call it only once the player has opened.
    static Video& video() { return *Driver::findAll<Video>(stage().videoPlane()).at(0); }
    static CoverStrip& strip() { return shown<CoverStrip>("covers"); }
    // Needs a selected profile. Once the gate has cleared the selection there is nothing to refer
    // to, and a test must look at the pointer itself.
    static AccountData& child() { return *AccountManager::currentAccountSelected; }

    std::shared_ptr<EditedStore> store = std::make_shared<EditedStore>();
};

TEST_F(VideoQuizTest, AChildWatchesAStoryAnswersItsQuizAndFeedsThePet) {
    visit();
    const int chilis = child().myKivoData.chiliCounter;
    choose("pets", "btnPlayVideo");
    // The story is played to its end, at least 40 s, hence the long limit.
    ASSERT_TRUE(app->waitUntil([] { return isShown("endScreen"); }, 70s));
    EXPECT_GE(video().duration(), 40s);
    EXPECT_FALSE(soundLibrary().isPlaying("theme"));
    app->tap("endScreen.btnQuiz");
    skipInstructions();

    std::set<std::string> asked;
    // Questions 0, 1 and 2 are answered wrongly and 3 to 9 rightly, which makes 7 of 10. The set
    // merges repeats, so a size of 10 proves that no word was asked twice.
    for (int question = 0; question < 10; ++question) asked.insert(answer(question, question >= 3));
    EXPECT_EQ(asked.size(), 10U);
    EXPECT_THAT(asked, Contains("quiz-snd-guinea pig"));
    app->wait(2s);
    EXPECT_EQ(textOf("scores.score"), "7/10");
    // Frame 2 is a star that was won and frame 1 one that was not: 7 of 10 earns the second star
    // but not the third.
    EXPECT_EQ(shown("star2").currentFrame(), 2);
    EXPECT_EQ(shown("star3").currentFrame(), 1);
    // Each right answer is worth one chili, so the counter rises by 7.
    EXPECT_EQ(child().myKivoData.chiliCounter, chilis + 7);
    EXPECT_THAT(child().quizSummaries["pets"], ElementsAre(7));
    app->tap("scores.btnQuit");
    expectUsableCovers();

    // Remembered so that the second round can show that it asks the store for no further media.
    const int requests = store->mediaRequests;
    choose("pets", "btnPlayQuiz");
    answer(0, true);
    EXPECT_EQ(textOf("VideoQuizUI.score"), "1") << "no instructions this time, and the score starts again";
    EXPECT_EQ(store->mediaRequests, requests);
}

// The instructions' window has its own close button: the quiz's, beside it in the still picture behind, is not shown.
TEST_F(VideoQuizTest, TheInstructionsShowOneCloseButton) {
    visit();
    choose("fruits", "btnPlayQuiz");
    app->waitForScreen("QuizInstructionsView");
    // The quiz lies under the still picture, hidden as a whole.
    const std::function<const QuizView*(const Sprite&)> quizIn = [&](const Sprite& parent) -> const QuizView* {
        for (int index = 0; index < parent.numChildren(); ++index) {
            const auto* child = dynamic_cast<const Sprite*>(&parent.childAt(index));
            if (const auto* quiz = dynamic_cast<const QuizView*>(child)) return quiz;
            if (const QuizView* inside = child ? quizIn(*child) : nullptr) return inside;
        }
        return nullptr;
    };
    const QuizView* quiz = quizIn(MainView::instance());
    ASSERT_TRUE(quiz);
    EXPECT_FALSE(quiz->get<DisplayObject>("VideoQuizUI.btnQuit").visible);
    app->tap("videoInstructionsLayer.btnClose");
    app->wait(1s);
    EXPECT_TRUE(isShown("VideoQuizUI.btnQuit"));
}

TEST_F(VideoQuizTest, OnlyTheFirstTapCountsAndAQuizThatIsLeftRecordsNothing) {
    visit();
    choose("fruits", "btnPlayQuiz");
    skipInstructions();
    app->wait(700ms);
    // Drops what was heard up to now, so that only the reactions to the three taps are counted.
    app->takeSounds();
    for (const char* slot : {"0", "1", "2"}) app->tap(middleOf(std::string("q-0.sticker") + slot));
    app->wait(600ms);
    const auto heard = app->takeSounds();
    // The three slots hold right and wrong pictures, so the two sounds are added up: one in all
    // means that two taps were ignored.
    EXPECT_EQ(std::ranges::count(heard, "goodAnswerSound") + std::ranges::count(heard, "badAnswerSound"), 1);
    EXPECT_THAT(heard, Not(Contains(StartsWith("quiz-snd-"))));

    app->tap("btnQuit");
    app->tap("btnNo");
    app->tap("btnReplayWord");
    app->tap("btnQuit");
    app->tap("btnYes");
    expectUsableCovers();
    // Gives anything still pending time to act before the summaries are checked.
    app->wait(3s);
    EXPECT_THAT(child().quizSummaries, IsEmpty());
}

TEST_F(VideoQuizTest, TheBackKeyClosesTheWholeSection) {
    // Four moments at which the back key can come: while loading, over the instructions, during a
    // question and during a video. Each one must end on the section screen with nothing left over.
    const std::function<void()> places[] = {
        [this] { choose("fruits", "btnPlayQuiz"), app->waitUntil([] { return LoadingCover::isUp; }); },
        [this] { choose("pets", "btnPlayQuiz"), app->waitForScreen("QuizInstructionsView"); },
        [this] { choose("pets", "btnPlayQuiz"), skipInstructions(); },
        [this] { choose("fruits", "btnPlayVideo"), app->wait(1s); },
    };
    for (const auto& goThere : places) {
        visit();
        goThere();
        app->back();
        app->wait(3s);
        EXPECT_EQ(Driver::screen(), "SectionSelectionView");
        EXPECT_TRUE(isShown("btnVideoSection"));
        EXPECT_FALSE(LoadingCover::isUp);
        EXPECT_EQ(stage().videoPlane().numChildren(), 0);
    }
}

TEST_F(VideoQuizTest, MediaComeFromTheCacheUntilItIsDamagedOrOutOfDate) {
    // Each version has its own files in memory, so one that was never loaded is like a new run.
    const auto requestsAt = [this](int version, std::optional<int> cachedAt) {
        serveQuizFile(theme("fruits", {"apple", "pear", "lemon"}), std::to_string(version));
        visit();
        if (cachedAt) UserData::addDownloadedQuizTheme("fruits", *cachedAt);
        // Reset only after the visit, so that the covers loaded for the selection are not counted.
        store->mediaRequests = 0;
        choose("fruits", "btnPlayQuiz");
        skipInstructions();
        EXPECT_TRUE(UserData::isQuizThemeDownloaded("fruits", version));
        return store->mediaRequests;
    };
    const File cached = File::storage(Constants::APP_ID + "/remoteassets/quiz/fruits_pear_HD.png");
    // Three words with a sound and a picture each make 6 requests. A record for the same version
    // brings that down to 0, and a record for version 2 when the file says 3 brings back all 6.
    EXPECT_EQ(requestsAt(1, std::nullopt), 6);
    EXPECT_EQ(requestsAt(2, 2), 0);
    EXPECT_EQ(requestsAt(3, 2), 6);
    const Bytes picture = cached.read();
    // The record says that version 4 is present, yet the spoilt picture must be noticed, fetched
    // again and stored with its former bytes.
    cached.write("damaged");
    EXPECT_GE(requestsAt(4, 4), 1);
    EXPECT_TRUE(cached.read() == picture);
}

TEST_F(VideoQuizTest, BadContentLeadsBackToTheCovers) {
    // The XML breaks off after its opening tags, which must give an empty strip rather than an
    // error.
    serve("_en.xml", "<q><themes>");
    visit();
    EXPECT_EQ(strip().numChildren(), 0);

    serveQuizFile(theme("fruits", {"apple", "pear", "no such word"}) + theme("pets", {"cat", "dog", "dog"}) +
                  theme("unknown", {}));
    // The video is cut off after 400,000 bytes, so it starts like a real one but cannot be played
    // through.
    serve("pets.mp4", sampleVideo().substr(0, 400'000));
    visit();
    EXPECT_EQ(strip().numChildren(), 3) << "one of them without a picture";
    choose("fruits", "btnPlayQuiz");
    expectUsableCovers();
    // One word has no media, so the theme must not be recorded as complete; otherwise later visits
    // would trust the cache.
    EXPECT_FALSE(UserData::isQuizThemeDownloaded("fruits", 1));
    for (const char* id : {"pets", "unknown"}) {
        choose(id, "btnPlayVideo");
        expectUsableCovers();
    }
}

TEST_F(VideoQuizTest, ASpoiltQuizFileIsNoDeadEnd) {
    serveQuizFile(theme("fruits", {"apple", "pear", "lemon"}) + theme("pets", {"cat", "dog", "bird"}));
    // A copy, because serve replaces the stored body. Each round therefore spoils the sound file
    // afresh instead of adding to the damage of the last round.
    const Bytes sound = store->replaced.at("_en.xml").body;
    Mutations mutations;
    for (int round = 0; round < 15 && app->errors() == 0; ++round) {
        serve("_en.xml", mutations.ofText(sound));
        visit();
        // A spoilt file may yield no such cover, or one that cannot be touched, so it is tapped
        // only if it can be.
        if (isShown("fruits.coverContainer") && Driver::touchPoint(shown("fruits.coverContainer"))) {
            choose("fruits", "btnPlayQuiz");
        }
        app->wait(1s);
    }
    // Whatever the rounds led to, the sections must still open.
    openPlace(*app, "sections");
}

TEST_F(VideoQuizTest, AFewWordsComeRoundAgain) {
    serveQuizFile(theme("fruits", {"apple", "pear", "lemon"}));
    visit();
    choose("fruits", "btnPlayQuiz");
    skipInstructions();
    // Three words have to serve ten questions, and each question must still speak its word.
    for (int question = 0; question < 10; ++question) EXPECT_THAT(answer(question, true), StartsWith("quiz-snd-"));
    app->wait(2s);
    EXPECT_EQ(textOf("scores.score"), "10/10");
    EXPECT_EQ(shown("star3").currentFrame(), 2);
}

TEST_F(VideoQuizTest, AddressesAreFilledInAndCannotLeaveTheStore) {
    // With theme t and word "a b", every theme mark is filled in but only the first word mark, and
    // the space becomes an underscore. The type mark stays as it is in a sound's address. A
    // relative address is placed in the built-in store, and the last three come out empty.
    const std::pair<std::string, std::string> cases[] = {
        {"https://a.test/::theme::/::theme::-::word::-::word::-::type::", "https://a.test/t/t-a_b-::word::-::type::"},
        {"sounds/::word::.mp3", "builtin://store/sounds/a_b.mp3"},
        {"file:///etc/passwd", ""},
        {"builtin://api/userdata", ""},
        {"a/%2e%2e/../x", ""},
    };
    for (const auto& [written, address] : cases) {
        serve("_en.xml", "<q><url sound='" + written + "'/><themes>" + theme("t", {"a b"}) + "</themes></q>");
        VideoQuizModel::loadXml();
        app->wait(100ms);
        EXPECT_THAT(VideoQuizModel::getSounds("t"), ElementsAre(address));
    }
    // The last file served has no version attribute, which reads as not a number.
    EXPECT_TRUE(std::isnan(VideoQuizModel::getVersion()));
}

TEST_F(VideoQuizTest, CoversEaseOnInTheDirectionOfTheDragAndComingSoonLeadsToTheGate) {
    visit();
    const Point middle = middleOf("fruits.coverContainer");
    // Dragging left by 80 moves on one cover and dragging right goes back one. At the first cover
    // even 300 to the right changes nothing.
    for (const auto& [distance, cover] : {std::pair{-80, 1}, {80, 0}, {300, 0}, {-80, 1}, {-80, 2}}) {
        // The factor 1.0 turns the int into a double, since braces do not accept a narrowing
        // conversion.
        app->drag(middle, middle + Point{1.0 * distance, 0}, 600ms);
        app->wait(1500ms);
        ASSERT_EQ(strip().currentCard(), cover);
        EXPECT_NEAR(strip().childAt(cover).stageBounds().center().x, middle.x, 15);
    }
    app->tap("vegetables.coverContainer");
    app->tap("good");
    app->wait(1s);
    EXPECT_FALSE(isShown("covers"));
    EXPECT_EQ(AccountManager::currentAccountSelected, nullptr);
}

TEST_F(VideoQuizTest, DecliningToQuitRestoresThePlayState) {
    playSampleVideo();
    // The playing case comes first and leaves the video playing, so the tap on the pause button in
    // the second round really pauses it.
    for (const bool paused : {false, true}) {
        if (paused) app->tap("btnPauseVideo");
        app->tap("btnQuit");
        EXPECT_TRUE(video().isPaused());
        app->tap("btnNo");
        EXPECT_EQ(video().isPaused(), paused);
    }
}

TEST_F(VideoQuizTest, ThePlayerSeeksHidesItsControlsAndReplays) {
    playSampleVideo();
    app->tap("btnPauseVideo");
    const Rect track = shown("bgTimeline").stageBounds();
    // Dragging 40 beyond either end of the track is held within limits: the clock stops at 00:03
    // on the right, and the position at 0 on the left.
    app->drag(middleOf("cursor"), {track.right() + 40, track.y});
    EXPECT_EQ(textOf("playerController.time"), "00:03");
    app->drag(middleOf("cursor"), {track.x - 40, track.y});
    EXPECT_EQ(video().position(), 0s);
    EXPECT_NEAR(shown("timeline").stageBounds().width, track.width * 3 / 4, 2) << "the furthest point reached";

    // The first tap on the picture hides the controls and the second brings them back. Left alone
    // for 5 s they go again, even though the video is paused.
    for (const bool controlsShown : {false, true}) {
        app->tap(Point{600, 300});
        app->wait(1s);
        EXPECT_EQ(isShown("playerController"), controlsShown);
    }
    app->wait(5s);
    EXPECT_FALSE(isShown("playerController"));

    video().resume();
    // Two rounds, because the end screen must come up again after a replay and its button must
    // work again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(app->waitUntil([] { return isShown("endScreen"); }));
        app->tap("btnReplay");
        app->wait(1500ms);
        EXPECT_FALSE(isShown("endScreen"));
        EXPECT_LT(video().position(), 1s);
    }
}

}  // namespace
}  // namespace kz
