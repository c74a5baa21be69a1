#pragma once

#include "app/view/interfaces/ChildScreen.h"

namespace kz {

class AccountData;
class Button;

// The chooser of child profiles, which also edits and deletes them. A row of more than three scrolls by swipes.
class AccountSelectionView : public ChildScreen {
public:
    AccountSelectionView();

    Signal<> backClicked, createClicked;
    // With the profile's id.
    Signal<std::string> accountSelected;

private:
    enum class Mode { choosing, editing, deleting };

    void buildCards();
    Ref<Button> makeCard(AccountData& profile);
    void setMode(Mode newMode);

    [[nodiscard]] bool swipable() const;
    [[nodiscard]] double rowPosition() const;
    void startSwipe(const Event& press);
    void endSwipe(const Event& release, double startSwipePosition);

    void edit(const std::string& id);
    void confirmDeletion(const Button& card);
    void deleteProfile(const std::string& id);

    MovieClip& row;
    // Each is named by its profile's id.
    std::vector<Ref<Button>> avatarList;
    int swipePos = 0;
    Mode mode = Mode::choosing;
};

}  // namespace kz
