#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/EventMouth.h"
#include "app/activities/mechanics/WordSets.h"

namespace kz {

// Deals groups of four jobs, every job before any comes again, and from level 2 names each job of the group once.
class JobsCompModel : public ActivityModel {
public:
    JobsCompModel();

    void getNewCharacters();
    // Names one job of the group that has not been named yet.
    void chooseNextCharacter();

    Signal<std::vector<std::string>> newCharacters;

    static constexpr int NUM_CHARACTER = 4;

private:
    WordSets groups;
};

// Four workers wait at the stalls of the job fair, and a table holds the tool of each job and one that belongs to
// none of them. The child gives each worker the tool of the job (from level 2, the worker named), and the worker
// gets to work with it. When all four have theirs, the lights go down and four others come.
class JobsCompView : public DropView {
public:
    JobsCompView();

    void initCharacters();
    void newCharacters(const std::vector<std::string>& jobs);
    void updateNewJob(const std::string& job);
    [[nodiscard]] bool fits(const DisplayObject& tool, const DisplayObject& place) const override;

    // From level 2: the group is in place, or a good answer has left jobs of it to name.
    Signal<> newCharacterNeeded;
    Signal<> newCharactersNeeded;

    // The tools on the table, in their order: one per job of the group and the odd one, by their names.
    [[nodiscard]] static std::vector<std::string> shelfOrder(std::vector<std::string> jobs, const std::string& decoy);

private:
    [[nodiscard]] Ref<DisplayObject> reach(DisplayObject& carried) const override;
    void pickedUp(DisplayObject& tool) override;
    void letGo() override;
    void hoverChanged(DisplayObject& place, bool hovered) override;
    void droppedRight(DisplayObject& tool, DisplayObject& place) override;
    void droppedWrong(DisplayObject& tool, DisplayObject& place) override;
    void finish() override;
    void endGroup();
    // The worker who stands at a place's zone.
    [[nodiscard]] MovieClip& workerAt(const DisplayObject& place) const;
    [[nodiscard]] MovieClip& shadowOf(const DisplayObject& tool) const;

    MovieClip& presenter;
    MovieClip& lightClose;
    EventMouth mouth;
    std::vector<Ref<MovieClip>> shadowsList;
    std::vector<Ref<MovieClip>> iconsList;
    std::vector<Ref<MovieClip>> characterByIndex;
    std::vector<Ref<MovieClip>> objectByIndex;
    std::vector<std::string> characterJobToFind;
    Ref<MovieClip> rollOverClip;
    bool named = false;
};

class JobsCompController : public GameController<JobsCompView, JobsCompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
