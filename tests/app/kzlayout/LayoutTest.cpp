/*
 * Checks how the layout classes place, measure and scroll elements, and how the navigator and its
 * pop-ups change screens. The layout tests share a scroll view with counters for rebuilds and
 * scroll events, so they can tell work done from work saved. Changes are normally gathered until
 * time passes, so a test waits before it reads positions.
 */
#include "app/kzlayout/core/events/LayoutEvent.h"
#include "app/kzlayout/extensions/elements/BoxVerticalGroupElement.h"
#include "app/kzlayout/extensions/elements/VerticalSpacing.h"
#include "support/PortraitTest.h"

namespace kz {
namespace {

// A scroll view of 300 x 800 on the stage.
class LayoutTest : public PortraitTest {
protected:
    LayoutTest() {
        launchOnPhone();
        // The app's own screens are taken away so that the scroll view is alone in receiving the
        // drags.
        MainView::instance().removeViews<NavigatorBaseView>();
        page = stage().add<ScrollLayoutView>(ScrollLayoutView::SCROLL_DIRECTION_VERTICAL);
        page->setViewRect({0, 0, 300, 800});
        page->onRebuild.add(&counting, [this] { ++passes; });
        page->on(LayoutEvent::LAYOUT_SCROLL).add(&counting, [this] { ++scrolls; });
    }

    Ref<DisplayElement> addBlock(double height) { return page->addCustomElement(make<VerticalSpacing>(height)); }

    Ref<ScrollLayoutView> page;
    Owner counting;
    int passes = 0;
    int scrolls = 0;
};

TEST_F(LayoutTest, StacksWhatIsShownAndSharesOutTheRest) {
    page->verticalLayout().spacing = 10;
    // The left padding is 10% of 300, so 30, and the top padding is 40.
    page->verticalLayout().padding.set("10%", 0, 40, 0);
    const auto first = addBlock(50);
    // Neither the hidden block nor the ignored one may take up height or spacing. Either would
    // push the next block down by more than 500.
    addBlock(500)->visible = false;
    addBlock(500)->ignoreLayout = true;
    const auto second = addBlock(30);
    second->margins.setTopBottom(20);
    second->forceWidth = 120;
    page->addExpandable(0.5);
    const auto box = page->addBox();
    const auto inBox = box->view->addCustomElement(make<VerticalSpacing>(50));
    app->wait(100ms);

    EXPECT_EQ(first->position(), (Point{30, 40}));
    // 40 + 50 for the first block, 10 spacing and a margin of 20 give 120.
    EXPECT_EQ(second->y, 120);
    // The padding leaves 270 of the width, and a block of 120 is centred in that: (270 - 120) / 2
    // = 75.
    EXPECT_EQ(second->elementBounds.x, 75);
    EXPECT_EQ(inBox->position(), (Point{30, 30}));
    // The block of 50 with 30 above and 30 below it.
    EXPECT_EQ(box->measuredSize.height, 110);
    // Without the filler the content ends at 320, so the filler gets half of 800 - 320 - 40.
    EXPECT_EQ(box->y, 180 + 220 + 10 + 10);

    EXPECT_EQ(passes, 1) << "a resting view does no work";
    // Two changes, one of them inside the nested box, are merged into a single pass. Passing true
    // rebuilds at once, without a wait.
    inBox->dispatchChangeEvent();
    first->dispatchChangeEvent();
    app->wait(100ms);
    EXPECT_EQ(passes, 2);
    inBox->dispatchChangeEvent(true);
    EXPECT_EQ(passes, 3);
}

TEST_F(LayoutTest, ScrollsWithinItsContentAndComesToRest) {
    // Content of 1001 in a view of 800 can move by 201, so y stays between -201 and 0.
    addBlock(1001);
    const auto dragBy = [&](double distance) {
        app->drag({100, 600}, {100, 600 + distance});
        app->wait(1500ms);
        return page->y;
    };
    EXPECT_EQ(dragBy(300), 0);
    EXPECT_NEAR(dragBy(-100), -100, 6);
    EXPECT_EQ(dragBy(-500), -201);
    // Once the page rests, a whole second must bring no more scroll events.
    scrolls = 0;
    app->wait(1s);
    EXPECT_EQ(scrolls, 0);

    // A drag that ends under the overlay has ended all the same.
    app->press();
    app->glideTo({100, 1300});
    MainView::instance().setLoadingScreenVisibility(true);
    app->release();
    MainView::instance().setLoadingScreenVisibility(false);
    app->wait(1500ms);
    EXPECT_EQ(page->y, 0);
}

using NavigatorTest = PortraitTest;

TEST_F(NavigatorTest, FindsRoutesAndBuildsAFreshScreenEachTime) {
    launchOnPhone();
    KZLayoutNavigator& navigator = view().navigator;
    // Outer slashes, spaces, a dot and a step up through a sibling must all lead to the same node.
    for (const char* route : {"/intro/login/", " intro / login ", "intro/./login", "intro/create/../login"}) {
        EXPECT_EQ(navigator.getRouteNode(route), navigator.getRouteNode("intro/login")) << route;
    }
    // This also creates bare as a mere step on the way, with no screen of its own, so going there
    // must leave the current screen alone.
    navigator.setRoute<KZLayoutNavigatorScreen>("bare/leaf");
    navigator.goTo("intro/login");
    const auto first = navigator.getCurrentScreen();
    for (const char* nowhere : {"intro/unknown", "../intro", "bare", ""}) navigator.goTo(nowhere);
    EXPECT_EQ(navigator.getCurrentScreen(), first);

    navigator.goTo("intro/create");
    EXPECT_FALSE(first->isOnStage());
    navigator.goBackHistory();
    EXPECT_EQ(navigator.getCurrentRoute(), "intro/login");
    EXPECT_NE(navigator.getCurrentScreen(), first);
    // The first step leads from intro/login to intro. The second finds nothing above that can be
    // shown and changes nothing.
    navigator.goUp();
    navigator.goUp();
    EXPECT_EQ(navigator.getCurrentRoute(), "intro");
}

TEST_F(NavigatorTest, PopUpsRebuildTheirParentOnRequestAndEndWithTheirView) {
    launchOnPhone();
    const Ref<NavigatorBaseView> host = view();
    const auto under = host->navigator.getCurrentScreen();
    // std::identity returns what it is given, so the value passed to the callback itself decides
    // whether the screen below is rebuilt.
    host->popups.startPopup<KZLayoutNavigatorScreen>(PopupSystem::TYPE_FORM,
                                                     PopupParams{.shouldRebuildParent = std::identity()});
    press("btnClose");
    EXPECT_NE(host->navigator.getCurrentScreen(), under);

    host->popups.startPopup<KZLayoutNavigatorScreen>(PopupSystem::TYPE_FORM);
    // The reference in host keeps the view alive after its disposal, so its pop-ups can still be
    // asked.
    host->dispose();
    app->wait(100ms);
    EXPECT_FALSE(host->popups.getCurrentScreen());
}

}  // namespace
}  // namespace kz
