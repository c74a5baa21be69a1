#pragma once

#include <optional>

#include "app/controller/KivoSREngineManager.h"
#include "app/view/ADisposableView.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace kz {

class SoundToolView;
class WordTileList;

// The word book: the child picks a word of the selected theme, hears it, says it, and sees as much of its picture as
// the attempt deserves. It needs a profile, and the theme's word-book library.
class KivoBookView : public ADisposableView {
public:
    KivoBookView();

    // As the book starts to slide away.
    Signal<> kivoBookClosed;

private:
    void addSpeechButton();
    void select(const std::string& key);
    void playModel();
    void judge(const Hypotheses& hypotheses);
    // The score runs from 0 to 1.
    void showVerdict(double score);
    void reveal(double score);
    void showPicture(const Ref<Bitmap>& picture);
    void closeBook();
    void stopTraining();
    void onDispose() override { stopTraining(); }

    const std::string theme;
    const Ref<MovieClip> darkBackground, book;
    Ref<WordTileList> tiles;
    Ref<SoundToolView> speechButton;
    std::string word;
    std::optional<BitmapData> pictureCopy;
    // Owns what lasts until closing starts, and what lasts until the next word: its verdict and its reveal.
    Owner training, attempt;
    Timer revealTimer;
};

}  // namespace kz
