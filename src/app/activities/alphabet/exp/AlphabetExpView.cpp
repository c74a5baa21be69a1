#include "app/activities/alphabet/exp/AlphabetExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr Seconds carriedBookWaits = 200ms;
constexpr Seconds carriedBookFades = 500ms;
constexpr Seconds happyAfter = 500ms;
constexpr Seconds unhappyAfter = 500ms;
constexpr Seconds booksLandAfter = 1500ms;
constexpr Seconds mouthAway = 1s;
// Where the pile rests in his arms, in his own units, and the middle of a book on its ledge, in the book's.
constexpr Point armsAt{0, -120};
constexpr Point bookMiddle{0, 125};
constexpr double bookShrinks = 0.4;
constexpr Seconds bookSinksAfter = 300ms;
constexpr Seconds bookSinks = 500ms;
constexpr double bookSinkDepth = 120;
// Once he is done being sorry, he walks on to the next book.
constexpr Seconds walksOnAfter = 1050ms;

}  // namespace

AlphabetExpView::AlphabetExpView() : WalkingView(alphabetWalk) {
    // The books pass in front of the wall and behind William.
    auto books = make<MovieClip>();
    books->name = alphabetWalk.itemContainer;
    ui->addChildAt(books, ui->numChildren() - 1);
    ui->child(alphabetWalk.walker).gotoAndStop(1);
    startSounds(1, {"collect_book", "drop_book", "writer_happy", "writer_unhappy"});
    addMouthForLipSync(mouthOfPerson({330, 700}, 1.25), 1.25);
}

Ref<MovieClip> AlphabetExpView::makeItem(const std::string& key) {
    auto book = getClip("book");
    book->gotoAndStop(1 + Random::index(3));
    book->textField("letter").setText(key);
    return book;
}

void AlphabetExpView::celebrate() {
    disposeKivoBubble();
    inactivateSoundTool();
    SoundManager::play("collect_book");
    ++carried;
    if (DisplayObject* book = carriedThing(carried)) {
        tween(*book, carriedBookFades).delay(carriedBookWaits).alpha(1);
    }
    hideMouth(mouthAway);
    after(happyAfter, [] { SoundManager::play("writer_happy"); });
    // The book leaves its ledge for the pile in his arms, growing smaller as it goes.
    const MovieClip& writer = ui->child(alphabetWalk.walker);
    const Point arms = currentItem->globalToLocal(writer.localToGlobal(armsAt));
    for (const auto& part : currentItem->children()) {
        if (part->name == "ledge") continue;
        const Point to{arms.x + (part->x - bookMiddle.x) * bookShrinks,
                       arms.y + (part->y - bookMiddle.y) * bookShrinks};
        tween(part, carriedBookFades).moveTo(to).scale(part->scaleX * bookShrinks).alpha(0);
    }
}

void AlphabetExpView::skip() {
    disposeKivoBubble();
    inactivateSoundTool();
    // He is sorry, and drops what he carries: only those books fall.
    MovieClip& writer = ui->child(alphabetWalk.walker);
    react(writer, "wrongAnswer", nullptr, mouthAway);
    for (int count = 1; auto* book = writer.find<DisplayObject>("book" + std::to_string(count)); ++count) {
        book->setOpacity(count <= carried ? 1 : 0);
    }
    if (carried > 0) after(booksLandAfter, [] { SoundManager::play("drop_book"); });
    // The book that went by unnamed sinks behind its ledge, and the ledge fades, so that nothing is left of it to
    // pass behind him as he walks on.
    if (currentItem) {
        for (const auto& part : currentItem->children()) {
            if (part->name == "ledge") {
                tween(part, bookSinks).delay(bookSinksAfter * 2).alpha(0);
                continue;
            }
            tween(part, bookSinks).delay(bookSinksAfter).y(part->y + bookSinkDepth).alpha(0).ease(Ease::quadIn);
        }
    }
    after(walksOnAfter, [this] { walkAhead(); });
    after(unhappyAfter, [] { SoundManager::play("writer_unhappy"); });
    carried = 0;
}

}  // namespace kz
