#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// A card at the top of a tall list that fills the screen, armed to tell when it is seen.
class CardVisibility : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const Ref<Node> view = Node::Create("view", UI::Get()->canvas->GetNode());
        view->FillParent();
        const Ref<Node> content = Node::Create("content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 20000});
        scroll = view->Add<ScrollView>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        card = Node::Create("card", content);
        card->SetAnchors({0.5f, 1}, {0.5f, 1});
        card->SetSize({200, 300});
        card->SetAnchoredPosition({0, -400});
        checker = card->Add<ObjectVisibilityChecker>();
        checker->OnVisibilityChangedEvent.Add(card, [this](bool seen) { told.push_back(seen); });
        checker->SetReady(true);
        RunFrames(10);
    }

    Ref<ScrollView> scroll;
    Ref<Node> card;
    Ref<ObjectVisibilityChecker> checker;
    List<bool> told;
};

TEST_F(CardVisibility, AStillListMeasuresTheCardOnceAndAMoveMeasuresItAgain) {
    ASSERT_EQ(told, List<bool>({true}));
    const int measured = checker->GetCornerChecks();
    EXPECT_GE(measured, 1);
    RunFrames(60);
    EXPECT_EQ(checker->GetCornerChecks(), measured);

    // Scrolled far down the card leaves the screen, and is told of as gone.
    scroll->SetVerticalPosition(0);
    RunFrames(10);
    EXPECT_GT(checker->GetCornerChecks(), measured);
    EXPECT_EQ(told, List<bool>({true, false}));

    // Moved back by its own placement, not by the list, it is seen again.
    scroll->SetVerticalPosition(1);
    card->SetAnchoredPosition({0, -20000 + 300});
    RunFrames(10);
    EXPECT_EQ(told, List<bool>({true, false}));
    card->SetAnchoredPosition({0, -400});
    RunFrames(10);
    EXPECT_EQ(told, List<bool>({true, false, true}));
}

TEST_F(CardVisibility, ACardShownAgainIsToldOfAgainThoughNothingMoved) {
    ASSERT_EQ(told, List<bool>({true}));
    card->SetActive(false);
    RunFrames(10);
    card->SetActive(true);
    RunFrames(10);
    EXPECT_EQ(told, List<bool>({true, true}));
}

} // namespace
} // namespace Zandrel
