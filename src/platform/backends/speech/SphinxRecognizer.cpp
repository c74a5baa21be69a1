/*
 * Each request becomes a closure on a queue; one worker thread runs them in the order they came
 * and posts the answers to the mailbox. The mutex guards the queue alone, as the engine, with its
 * scorer and the phrases last loaded, is touched only by those closures. Recognising depends on an
 * earlier load, while verifying reads the phrase lists it is given.
 */
#include "platform/backends/speech/SphinxRecognizer.h"

#include <deque>
#include <iostream>
#include <thread>

#include "platform/FreedMemory.h"
#include "platform/PhraseList.h"
#include "platform/backends/speech/Decision.h"
#include "platform/backends/speech/Scorer.h"

namespace kz {
namespace {

// Everything that the recogniser's thread owns.
class Engine {
public:
    std::optional<std::string> load(const SpeechModel& model) {
        // Dropped first and set again only once `prepare` has succeeded, so that after a failed
        // load `recognize` hears nothing instead of matching the phrases loaded before.
        phrases.reset();
        try {
            // At level 3 the bare words compete with the sentences, so that a word alone does not pass for one.
            Scorer::Phrases wanted{model, model.wantsSentences()};
            scorerFor(model).prepare(wanted);
            phrases = std::move(wanted);
            return std::nullopt;
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    std::vector<std::string> recognize(const Utterance& utterance) {
        if (!phrases) return {};
        Scorer& loaded = scorerFor(phrases->model);
        return Decision::hypotheses(loaded.score(utterance, {*phrases}), loaded.limits());
    }

    // Themes without the text are left out, and the others bring their sentences only where the
    // text is a sentence there. The first rival's model picks the scorer for them all, which may
    // replace the one that `load` prepared; `recognize` then fetches its own again.
    Verification verify(const std::vector<SpeechModel>& themes, const Utterance& utterance, const std::string& text) {
        std::string line;
        std::vector<Scorer::Phrases> rivals;
        for (const auto& theme : themes) {
            const auto match = PhraseList::read(theme.phrases).find(text);
            if (!match) continue;
            if (line.empty()) line = match->line;
            rivals.push_back({theme, match->isSentence});
        }
        if (rivals.empty()) return Decision::verification({}, line, text);
        Scorer& rivalsScorer = scorerFor(rivals.front().model);
        return Decision::verification(rivalsScorer.score(utterance, rivals), line, text, rivalsScorer.limits());
    }

    void release() {
        phrases.reset();
        scorer.reset();
        returnFreedMemory();
    }

private:
    Scorer& scorerFor(const SpeechModel& model) {
        if (!scorer || !scorer->serves(model)) {
            // The old scorer goes before the new one is built, so that the engine never holds two;
            // if building throws, the next call tries again.
            scorer.reset();
            scorer = makeScorer(model);
        }
        return *scorer;
    }

    std::unique_ptr<Scorer> scorer;
    std::optional<Scorer::Phrases> phrases;
};

class SphinxRecognizer : public Recognizer {
public:
    explicit SphinxRecognizer(std::shared_ptr<Mailbox> mailbox) : mailbox(std::move(mailbox)) {}

    void load(SpeechModel model, Loaded done) override {
        request([this, model = std::move(model)] { return engine.load(model); }, std::move(done));
    }

    void recognize(Utterance utterance, Recognized done) override {
        request([this, utterance = std::move(utterance)] { return engine.recognize(utterance); }, std::move(done));
    }

    void verify(std::vector<SpeechModel> themes, Utterance utterance, std::string text, Verified done) override {
        request([this, themes = std::move(themes), utterance = std::move(utterance),
                 text = std::move(text)] { return engine.verify(themes, utterance, text); },
                std::move(done));
    }

    void release() override {
        const std::scoped_lock lock(mutex);
        queue.push_back([this] { engine.release(); });
        requested.notify_one();
    }

private:
    // Work that fails is answered with nothing heard. `done` is handed on, not copied, so that it is also destroyed on
    // the frame thread.
    template <class Work, class Done>
    void request(Work work, Done done) {
        const std::scoped_lock lock(mutex);
        // The job begins here on the caller's thread, not when the work starts, and travels with
        // the answer. As `done` and `job` are moved out, the closure can run only once.
        queue.push_back([this, work = std::move(work), done = std::move(done), job = mailbox->beginJob()]() mutable {
            decltype(work()) answer;
            try {
                answer = work();
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
            }
            mailbox->post([done = std::move(done), answer = std::move(answer), job = std::move(job)] { done(answer); });
        });
        requested.notify_one();
    }

    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // A stop ends the wait even with requests queued, hence the second test: those not yet
        // begun are dropped unanswered.
        while (requested.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
            const auto next = std::move(queue.front());
            queue.pop_front();
            // Unlocked during the work, so that callers can queue requests without waiting for a
            // scoring to end.
            lock.unlock();
            next();
            lock.lock();
        }
    }

    std::shared_ptr<Mailbox> mailbox;
    Engine engine;
    std::mutex mutex;
    std::condition_variable_any requested;
    std::deque<std::function<void()>> queue;
    // Declared last, so that it starts when the other members exist and is stopped and joined
    // before they are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { serve(stop); }};
};

}  // namespace

std::shared_ptr<Recognizer> makeSphinxRecognizer(std::shared_ptr<Mailbox> mailbox) {
    return std::make_shared<SphinxRecognizer>(std::move(mailbox));
}

}  // namespace kz
